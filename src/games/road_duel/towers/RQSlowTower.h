#pragma once

#include "engine/physics/LayerSet.h"
#include "engine/physics/TriggerHandler.h"
#include "games/road_duel/towers/RQTowerBase.h"

namespace Engine {
class Animator;
class CapsuleCollider;
} // namespace Engine

namespace RQ {

class RQConveyorItem;

/// Slows every item of the other team inside its range. It keeps working after the match ends.
class RQSlowTower : public RQTowerBase, public TriggerHandler {
public:
    /// The player's slow upgrade, bought in the skill tree, by theme name.
    static constexpr const char* SlowUpgradeKey = "{0}SlowUpgrade";
    /// No upgrade slows an item below this divisor.
    static constexpr float MinSlowAmount = 0.15f;

    LayerSet _itemLayer;
    Ref<CapsuleCollider> _trigger;
    Ref<SceneObject> _rangeIndicator;
    std::vector<Ref<SceneObject>> _glows;
    std::vector<Ref<Animator>> _animators;

    RQSlowTower() { Type = RQTowerType::Slow; }

    void Activate(RQTeam team) override;
    /// The divisor of hop durations that this tower's team gives its slow towers.
    static float SlowAmountFor(float slowAmount, int upgrade);

    void OnTriggerEnter(ColliderBase& other) override;
    void OnTriggerExit(ColliderBase& other) override;

protected:
    void OnStart() override;

private:
    RQConveyorItem* Slowable(ColliderBase& other) const;

    Ref<RQConveyorItem> _slowedItem;
    float _slowAmount = 1.f;
};

} // namespace RQ
