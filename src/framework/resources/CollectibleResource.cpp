/*
 * Carries one unit of a resource from the ground into an inventory. Init binds the resource and
 * the target and starts the spin; a touch or the timed routine then leads to Collect, which starts
 * a flight whose completion calls Arrive. The unit is added, and its object destroyed, in Arrive
 * alone. Until Init has run, Collect only turns the trigger off.
 */
#include "framework/resources/CollectibleResource.h"

#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"
#include "framework/characters/CharacterMain.h"
#include "framework/resources/InventoryModule.h"
#include "framework/resources/ResourceSystem.h"
#include "framework/utils/LayerSetExtensions.h"

namespace Drune::ResourceSystem {

void CollectibleResource::Init(const ResourceConfig& resource) {
    _resource = &resource;
    const std::vector<InventoryModule*> targets = ResourceSystem::GetInventoriesByTag(_targetInventoryTag);
    _targetInventory = targets.empty() ? Ref<InventoryModule>() : Ref<InventoryModule>(*targets.front());
    // The spin repeats forever, so a second Init has to end the earlier one before it starts
    // another.
    _spin.Kill();
    _spin = RotateBy(Object(), {0.f, 360.f, 0.f}, _rotatePeriod).With(Ease::Linear).Forever();
    if (_autoCollect)
        StartRoutine(CollectLater());
}

Routine CollectibleResource::CollectLater() {
    co_await Seconds(AutoCollectDelay);
    Collect();
}

void CollectibleResource::SetTriggerEnabled(bool enabled) {
    if (_trigger)
        _trigger->SetEnabled(enabled);
}

void CollectibleResource::OnTriggerEnter(ColliderBase& other) {
    if (LayerSetExtensions::Contains(_playerLayerMask, other.Object().Layer()))
        Collect();
}

void CollectibleResource::Collect() {
    // Off before the flight starts, so that a further touch does not send the unit off again.
    SetTriggerEnabled(false);
    // Without a target there is nowhere to fly to and nothing to add to: the unit waits where it lies.
    if (!_resource || !_targetInventory)
        return;
    // The callback runs after the flight, so it holds a Ref and checks it in case the unit was
    // destroyed on the way.
    const Ref<CollectibleResource> self(this);
    const auto arrive = [self] {
        if (self)
            self->Arrive();
    };
    if (_collectTowardsPlayer && _player) {
        // As a child of the player the unit follows a moving goal: the local end point stays above
        // the player's origin. The other branch reads the inventory's position once, at the start.
        Object().SetParent(Ref<Transform>(&_player->Object()), true);
        LocalMoveTo(Object(), Up * _autoCollectYOffset, _autoCollectDuration).OnComplete(arrive);
    } else {
        MoveTo(Object(), _targetInventory->Object().Position() + Up * _autoCollectYOffset, _autoCollectDuration)
            .OnComplete(arrive);
    }
}

void CollectibleResource::Arrive() {
    if (!_targetInventory || !_targetInventory->AddToInventory(*_resource, 1, true, false))
        return;
    _spin.Kill();
    KillTweens(Object());
    Destroy(Object());
}

// InventoryModule::DropItem looks the template up under this path, so nothing can be dropped until
// this has run.
void CollectibleResource::RegisterTemplate() {
    const auto build = [](SceneObject& parent) -> CollectibleResource& {
        SceneObject& object = parent.AddChild("Collectible");
        CollectibleResource& collectible = object.Add<CollectibleResource>();
        SphereCollider& trigger = object.Add<SphereCollider>(0.5f);
        trigger.IsTrigger = true;
        collectible._trigger = trigger;
        return collectible;
    };
    Assets::Register<Template<>>(std::string(InventoryModule::CollectibleTemplatePath),
                                 [build] { return Template<>(build); });
}

} // namespace Drune::ResourceSystem
