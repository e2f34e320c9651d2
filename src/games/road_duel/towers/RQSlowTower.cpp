/*
 * Slows the other team's items by trigger events: entering the range sets this tower's divisor on
 * an item, leaving it sets 1 again. Activate fixes the divisor, sizes and enables the trigger and
 * switches the look on. Until it has run, the team is None and every collider is turned away.
 */
#include "games/road_duel/towers/RQSlowTower.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/Store.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/roads/RQConveyorItem.h"

#include <algorithm>

namespace RQ {

void RQSlowTower::OnStart() {
    if (!_rangeIndicator || !RQGameManager::Instance)
        return;
    // The indicator takes the player's range whichever team owns the tower; a range of 5 gives a
    // scale of 2.5.
    const float range = RQGameManager::Instance->PlayerHeroConfig()->TowersConfig.SlowTowerRange;
    _rangeIndicator->SetLocalScale(Vec3(range) * 0.5f);
}

float RQSlowTower::SlowAmountFor(float slowAmount, int upgrade) {
    // Each level takes off 0.1 and so slows more: 0.5 at level 2 gives 0.3, while level 4 would
    // give 0.1 and is held at 0.15.
    return std::max(slowAmount - float(upgrade) / 10.f, MinSlowAmount);
}

void RQSlowTower::Activate(RQTeam team) {
    RQTowerBase::Activate(team);
    const int upgrade = team == RQTeam::Player ? Store::GetInt(Format(SlowUpgradeKey, Theme())) : 0;
    _slowAmount = SlowAmountFor(_heroConfig->TowersConfig.SlowAmount, upgrade);
    if (_trigger) {
        _trigger->Radius = _heroConfig->TowersConfig.SlowTowerRange;
        _trigger->SetEnabled(true);
    }
    for (const Ref<SceneObject>& glow : _glows)
        if (glow)
            glow->SetActive(true);
    for (const Ref<Animator>& animator : _animators)
        if (animator)
            animator->SetEnabled(true);
    if (_rangeIndicator)
        _rangeIndicator->SetActive(false);
}

RQConveyorItem* RQSlowTower::Slowable(ColliderBase& other) const {
    if (_team == RQTeam::None || !_itemLayer.Contains(other.Object().Layer()))
        return nullptr;
    RQConveyorItem* item = other.Object().Get<RQConveyorItem>();
    return item && item->Team() != _team && !item->IsReleased() ? item : nullptr;
}

void RQSlowTower::OnTriggerEnter(ColliderBase& other) {
    if (RQConveyorItem* item = Slowable(other)) {
        _slowedItem = Ref(*item);
        item->InflictSlow(true, _slowAmount);
    }
}

void RQSlowTower::OnTriggerExit(ColliderBase& other) {
    if (RQConveyorItem* item = Slowable(other))
        item->InflictSlow(false, 1.f);
}

} // namespace RQ
