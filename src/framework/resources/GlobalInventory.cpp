/*
 * Builds and serves a wallet for one kind of resource, backed by an inventory on the wallet's own
 * object. AddGlobalInventory finds or creates the wallet and has Wire fill in what it lacks, so
 * calling it again keeps what is there. Adding and reading tokens both need the inventory and the
 * token resource.
 */
#include "framework/resources/GlobalInventory.h"

#include "framework/resources/ResourceAssets.h"

namespace Drune {
using ResourceSystem::InventoryModule;

namespace {

/// Unlimited, since the default capacity of 0 would refuse every payment.
InventoryModule& AddWalletInventory(SceneObject& object) {
    // InventoryModule::OnWake loads by StoreState and InventoryName and builds its caches from the
    // allowed resources, so these fields must be set before it runs. The name is part of the
    // stored key: changing it leaves the saved balance behind.
    InventoryModule& inventory = object.Add<InventoryModule>();
    inventory.globalInventory = true;
    inventory.data.StoreState = true;
    inventory.data.InventoryName = std::string(GlobalInventory::InventoryName);
    inventory.data.DynamicVisualizerTags = {std::string(GlobalInventory::Tag)};
    inventory.data.AllowedResourceRefs = {ResourceSystem::ResourceConfigRef(std::string(ResourceAssets::UpgradeToken))};
    inventory.data.GlobalCapacity._formula = "-1";
    return inventory;
}

void Wire(GlobalInventory& wallet) {
    if (!wallet._upgradeTokenResource)
        wallet._upgradeTokenResource = ResourceSystem::ResourceConfigRef(std::string(ResourceAssets::UpgradeToken));
    if (!wallet._globalInventory)
        BuildTree([&wallet] { wallet._globalInventory = AddWalletInventory(wallet.Object()); });
}

} // namespace

void GlobalInventory::AddUpgradeToken(int amount) {
    const ResourceSystem::ResourceConfig* token = _upgradeTokenResource.Get();
    if (!_globalInventory || !token) {
        Log::Warning("[GlobalInventory] {} tokens are lost: the wallet has no inventory or no token.", amount);
        return;
    }
    // The payment goes in whole or not at all, and an amount of 0 or less counts as refused.
    if (!_globalInventory->AddToInventory(*token, amount, true, false))
        Log::Warning("[GlobalInventory] The wallet refused {} tokens.", amount);
}

int GlobalInventory::GetCurrentUpgradeTokenAmount() const {
    const ResourceSystem::ResourceConfig* token = _upgradeTokenResource.Get();
    return _globalInventory && token ? _globalInventory->GetAmount(*token) : 0;
}

void GlobalInventory::NotifyInstanceRepeated() {
    if (_globalInventory)
        DestroyComponent(_globalInventory);
    SceneSingleton::NotifyInstanceRepeated();
}

GlobalInventory& AddGlobalInventory(SceneObject& root) {
    // Instance is asked only when a wallet is alive; otherwise a new one is made here, under the
    // given root.
    GlobalInventory* wallet = GlobalInventory::IsAlive() ? GlobalInventory::Instance().Get() : nullptr;
    if (!wallet)
        wallet = &root.AddChild("GlobalInventory").Add<GlobalInventory>();
    Wire(*wallet);
    return *wallet;
}

} // namespace Drune
