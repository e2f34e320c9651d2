#pragma once

#include "engine/physics/Collider.h"
#include "framework/resources/ResourceConfig.h"

namespace Drune::ResourceSystem {

class InventoryModule;

/// One unit of a resource lying in the world, bound for the first inventory that carries its target tag.
class CollectibleResource : public Component {
public:
    Ref<Collider> _trigger;
    LayerSet _playerLayerMask;
    float _rotatePeriod = 1.f;
    std::string _targetInventoryTag = "PlayerResourceInventory";
    bool _autoCollect = true;
    bool _collectTowardsPlayer = false;
    float _autoCollectDuration = 0.3f;
    float _autoCollectYOffset = 0.5f;

    /// Binds the resource and the inventory that is to receive it.
    void Init(const ResourceConfig& resource);
    void SetTriggerEnabled(bool enabled);

    const ResourceConfig* Resource() const { return _resource; }
    /// Null when no inventory carried the tag at `Init`.
    InventoryModule* TargetInventory() const { return _targetInventory.Get(); }

    /// The template of a dropped unit, "EmptyCollectibleCurrency": a collectible with a small trigger sphere.
    static void RegisterTemplate();

private:
    const ResourceConfig* _resource = nullptr;
    Ref<InventoryModule> _targetInventory;
};

} // namespace Drune::ResourceSystem
