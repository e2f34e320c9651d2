#pragma once

#include "engine/core/Event.h"
#include "engine/physics/LayerSet.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/road_duel/towers/RQTowerBase.h"

#include <map>

namespace Engine {
class CapsuleCollider;
}

namespace RQ {

class RQConveyorItem;

/// Shoots one item of the other team at a time, then cools down; a Magical tower swallows it instead. Each kill pays
/// the owner's gold per kill.
class RQAttackTower : public RQTowerBase, public TriggerHandler {
public:
    LayerSet _itemLayer;
    Template<> _explosionTemplate;
    /// The range. Its collider is not the one that a tap on the tower meets.
    Ref<CapsuleCollider> _trigger;
    /// Where a Magical tower pulls its items.
    Ref<Transform> _itemPoint;
    Ref<SceneObject> _rangeIndicator;
    std::map<RQTheme, Ref<ParticleSystem>> _attackParticles;
    /// The part of each theme's look that aims.
    std::map<RQTheme, Ref<Transform>> _rotators;
    /// Each theme's loaded projectile, shown on the tower while it is ready.
    std::map<RQTheme, Ref<SceneObject>> _projectileTemplates;

    /// The tapped tower: a player's toggles its range indicator and every other hides its own.
    static inline Event<RQAttackTower&> OnAttackTowerClicked;
    /// How long a projectile flies, and a Magical tower pulls.
    static constexpr float ProjectileSeconds = 0.1f;
    static constexpr float PullSeconds = 0.2f;

    RQAttackTower() { Type = RQTowerType::Attack; }

    void Activate(RQTeam team) override;
    void EnableRangeIndicator(RQAttackTower& tapped);
    /// Stops for good, as at the end of a match.
    void Dispose();

    bool IsOnCooldown() const { return _isOnCooldown; }

    void OnTriggerEnter(ColliderBase& other) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine Cooldown();
    void Shoot(RQConveyorItem& item);
    void Swallow(RQConveyorItem& item);
    /// Releases the item only if it is still the run that was claimed, and pays for it then.
    void Hit(const Ref<RQConveyorItem>& item, int id);
    void Explode(Vec3 at) const;

    RoutineHandle _cooldownRoutine;
    Ref<RQConveyorItem> _attackedItem;
    bool _isOnCooldown = true;
    Ref<SceneObject> _projectileTemplate;
    bool _isDisposed = false;
};

} // namespace RQ
