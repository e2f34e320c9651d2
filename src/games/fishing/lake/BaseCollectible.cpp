/*
 * Runs the lake items from their bobbing to their pickup. A trigger contact from a layer in
 * _hookLayer calls the virtual GetCollected once; the overrides arrange their reward and sound,
 * then hand over to the base method, which destroys the object. Ammunition and food are paid in a
 * later step, health at once.
 */
#include "games/fishing/lake/BaseCollectible.h"

#include "engine/physics/ColliderBase.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "games/fishing/run/GameManager.h"
#include "games/fishing/viking/PlayerViking.h"

namespace _Fishing {
namespace {

/// The pickup's step: a tap of the haptics and its sound, then the amount is paid. It does not depend on the item,
/// which is gone by then.
void PayAfterPickup(const char* sound, std::function<void()> pay) {
    // The sequence has no owner, so it is not tied to the item that started it.
    Sequence(nullptr)
        .Call([sound] {
            HapticsManager::PlayHaptic(HapticPreset::SoftImpact);
            SoundManager::PlayClip(sound, {.volume = 0.5f});
        })
        .OnComplete(std::move(pay));
}

} // namespace

void BaseCollectible::OnStart() {
    const float start = Object().LocalPosition().y;
    // The second leg ends at the starting height, so the endless repeat does not drift. Each leg
    // takes half of _floatDuration.
    _floatSequence = Sequence(this)
                         .Append(LocalMoveYTo(Object(), start + _floatDistance, _floatDuration * 0.5f))
                         .Append(LocalMoveYTo(Object(), start, _floatDuration * 0.5f));
    _floatSequence.Forever();
}

void BaseCollectible::OnTriggerEnter(ColliderBase& other) {
    if (_collected || !_hookLayer.Contains(other.Object().Layer()))
        return;
    // Two colliders of the hook in one step must not pay twice.
    _collected = true;
    GetCollected();
}

void BaseCollectible::GetCollected() {
    if (_collectedParticle)
        _collectedParticle.InstantiateAt(Object().Position());
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
    Destroy(Object());
}

void AmmoCollectible::GetCollected() {
    const int amount = _ammoAmount;
    // The lambda holds a copy of the amount instead of the item. It reads the count only when it
    // runs, so two pending pickups of 20 add 40.
    PayAfterPickup("CollectibleToUI5",
                   [amount] { PlayerViking::SetAmmoCount(PlayerViking::AmmoCount() + float(amount)); });
    SoundManager::PlayClip("CollectAmmo", {.volume = 0.5f});
    BaseCollectible::GetCollected();
}

void FoodCollectible::GetCollected() {
    const int amount = _foodAmount;
    PayAfterPickup("CollectibleToUI10",
                   [amount] { PlayerViking::SetFoodCount(PlayerViking::FoodCount() + float(amount)); });
    SoundManager::PlayClip("CollectFood", {.volume = 0.5f});
    BaseCollectible::GetCollected();
}

void HealthCollectible::GetCollected() {
    // Without a manager or a viking the healing is skipped, but the item is still used up.
    if (const Ref<GameManager> manager = GameManager::Instance(); manager && manager->PlayerViking)
        manager->PlayerViking->GetHealed(_healAmount);
    SoundManager::PlayClip("CollectHealth", {.volume = 0.5f});
    BaseCollectible::GetCollected();
}

} // namespace _Fishing
