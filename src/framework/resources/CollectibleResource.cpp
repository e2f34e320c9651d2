#include "framework/resources/CollectibleResource.h"

#include "engine/assets/Assets.h"
#include "framework/resources/InventoryModule.h"
#include "framework/resources/ResourceSystem.h"

namespace Drune::ResourceSystem {

void CollectibleResource::Init(const ResourceConfig& resource) {
    _resource = &resource;
    const std::vector<InventoryModule*> targets = ResourceSystem::GetInventoriesByTag(_targetInventoryTag);
    _targetInventory = targets.empty() ? Ref<InventoryModule>() : Ref<InventoryModule>(*targets.front());
}

void CollectibleResource::SetTriggerEnabled(bool enabled) {
    if (_trigger)
        _trigger->SetEnabled(enabled);
}

void CollectibleResource::RegisterTemplate() {
    const auto build = [](SceneObject& parent) -> CollectibleResource& {
        SceneObject& object = parent.AddChild("Collectible");
        CollectibleResource& collectible = object.Add<CollectibleResource>();
        collectible._trigger = object.Add<SphereCollider>(0.5f);
        return collectible;
    };
    Assets::Register<Template<>>(std::string(InventoryModule::CollectibleTemplatePath),
                                 [build] { return Template<>(build); });
}

} // namespace Drune::ResourceSystem
