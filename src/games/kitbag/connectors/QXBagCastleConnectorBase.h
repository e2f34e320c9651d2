#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/config/QXSoldierSpawnData.h"

namespace Kitbag {

class QXSoldier;

/// Carries new soldiers from the bag to the castle. What travels is a harmless copy; the soldier who fights is spawned
/// when that copy arrives.
class QXBagCastleConnectorBase : public Component {
public:
    Ref<SceneObject> _visuals;
    /// When false, soldiers skip the trip.
    bool Enabled = true;

    /// Returns the travelling copy, if there is one.
    Ref<QXSoldier> SendHeroTowardsCastle(const QXSoldierSpawnData& soldierSpawnData);
    virtual void OnHeroReachedCastle(const QXSoldierSpawnData& soldierSpawnData);

protected:
    void OnStart() override;
    void OnFrame() override;

    /// Puts the copy at the start of its way, and returns the steps that take it to the castle. They are the
    /// connector's, so that nobody arrives once it is gone.
    virtual Sequence PlanTrip(QXSoldier& hero) = 0;
    /// The scenery moves while the battle runs.
    virtual void SetSceneryMoving(bool moving) = 0;

private:
    QXSoldier& CreateTraveller(const QXSoldierSpawnData& data);

    bool _previousIsBattleStarted = false;
};

} // namespace Kitbag
