#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/units/Crowd.h"
#include "games/kitbag/units/Lineup.h"
#include "games/kitbag/units/QXSoldier.h"

#include <ranges>

namespace Kitbag {

class QXCastle;

/// Makes every unit of the battle, and knows which are alive.
class QXSoldierSpawner : public Component {
public:
    using Soldiers = std::vector<Ref<QXSoldier>>;

    static inline int EnemyKillCountInWorld = 0;

    std::vector<Template<QXSoldier>> _heroTemplates;
    Template<QXSoldier> _tankTemplate;
    Template<QXSoldier> _tankWithBladeTemplate;
    Template<QXSoldier> _tankWithFlameThrowerTemplate;
    Template<QXSoldier> _tankWithShockerThrowerTemplate;
    Ref<Transform> _battlefield;
    Ref<QXCastle> PlayerCastle;
    Ref<Transform> _enemySpawnPointMin;
    Ref<Transform> _enemySpawnPointLow;
    Ref<Transform> _enemySpawnPointHigh;
    Ref<Transform> _enemySpawnPointMax;
    Ref<Transform> EnemyParatrooperSpawnPoint;
    Ref<Transform> EnemyParatrooperLandPoint;
    float _paratrooperVarianceX = 3.f;
    float _paratrooperVarianceY = 3.f;

    /// In spawn order. A soldier leaves its list as it dies, so copy the list before dealing damage along it.
    OrderedMap<QXTeam, Soldiers> AliveSoldiers{{QXTeam::Player, {}}, {QXTeam::Enemy, {}}};

    /// Does nothing unless the battle runs.
    void SpawnSoldier(QXSoldierSpawnData data);
    /// A hero that is neither placed, registered nor initialized.
    QXSoldier& CreateRegularSoldier(const QXSoldierSpawnData& data);
    /// Null for a type that is no tank.
    const Template<QXSoldier>* TryGetTankTemplate(QXPlaceableName type) const;
    /// Writes a paratrooper's random offset into `data`.
    Vec3 GetTeamSpawnPosition(QXSoldierSpawnData& data, bool isMelee) const;
    Vec3 GetEnemyCenterSpawn() const;

    auto AllSoldiers() const { return AliveSoldiers | std::views::values | std::views::join; }
    /// Where everybody stands in this physics step.
    const Crowd& GetCrowd() const { return _crowd; }
    /// For the search for the nearest of a side.
    Lineup& LineupOf(QXTeam team) { return team == QXTeam::Player ? _playerLineup : _enemyLineup; }

protected:
    /// After the run controller; before the castle and every unit.
    int ExecutionOrder() const override { return -50; }
    void OnPhysicsStep() override;

private:
    Crowd _crowd;
    Lineup _playerLineup;
    Lineup _enemyLineup;
};

} // namespace Kitbag
