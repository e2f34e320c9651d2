#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/tween/Tween.h"
#include "framework/resources/ResourceConfig.h"

namespace Drune {
class CharacterMain;
}

namespace Drune::ResourceSystem {

class InventoryModule;

/// One unit of a resource lying in the world, bound for the first inventory that carries its target tag. It spins;
/// the player's touch, or a short wait, sends it flying there, and it is gone once the inventory took it.
class CollectibleResource : public Component, public TriggerHandler {
public:
    static constexpr float AutoCollectDelay = 2.5f;

    Ref<Collider> _trigger;
    LayerSet _playerLayerMask;
    float _rotatePeriod = 1.f;
    std::string _targetInventoryTag = "PlayerResourceInventory";
    bool _autoCollect = true;
    bool _collectTowardsPlayer = false;
    float _autoCollectDuration = 0.3f;
    float _autoCollectYOffset = 0.5f;
    Ref<CharacterMain> _player;

    /// Binds the resource and the inventory that is to receive it, and starts spinning.
    void Init(const ResourceConfig& resource);
    void SetTriggerEnabled(bool enabled);
    /// Flies to the target. A full inventory leaves the unit where its flight ended, untouchable.
    void Collect();

    const ResourceConfig* Resource() const { return _resource; }
    /// Null when no inventory carried the tag at `Init`.
    InventoryModule* TargetInventory() const { return _targetInventory.Get(); }

    /// The template of a dropped unit, "EmptyCollectibleCurrency": a collectible with a small trigger sphere.
    static void RegisterTemplate();

private:
    void OnTriggerEnter(ColliderBase& other) override;
    Routine CollectLater();
    void Arrive();

    const ResourceConfig* _resource = nullptr;
    Ref<InventoryModule> _targetInventory;
    Tween _spin;
};

} // namespace Drune::ResourceSystem
