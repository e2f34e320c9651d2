#pragma once

#include "framework/core/SceneSingleton.h"
#include "framework/resources/InventoryModule.h"

namespace Drune {

/// The player's wallet of upgrade tokens, which the sibling games share. The tree that pays from it finds its inventory
/// by the tag "PlayerGlobalInventory".
class GlobalInventory : public SceneSingleton<GlobalInventory> {
public:
    static constexpr std::string_view Tag = "PlayerGlobalInventory";
    static constexpr std::string_view InventoryName = "GlobalInventory";

    Ref<ResourceSystem::InventoryModule> _globalInventory;
    ResourceSystem::ResourceConfigRef _upgradeTokenResource;

    ResourceSystem::InventoryModule* Inventory() const { return _globalInventory.Get(); }
    /// A payment that the inventory refuses, or that finds none, is lost; it is logged.
    void AddUpgradeToken(int amount);
    /// 0 without an inventory.
    int GetCurrentUpgradeTokenAmount() const;

protected:
    /// A second wallet takes its inventory with it, so that only one writes the stored balance.
    void NotifyInstanceRepeated() override;
};

/// The wallet that every scene that pays or shows tokens builds on its root, since the object outlives scenes with
/// everything above it: the object, its inventory and its token. A wallet that outlived the last scene is kept, and
/// given its inventory if a first access made it without one.
GlobalInventory& AddGlobalInventory(SceneObject& root);

} // namespace Drune
