/*
 * Holds a character's items and mirrors them to the store as one JSON list under a key made from
 * the character's id. `Init` loads that list, or falls back to the authored items, and from then
 * on each addition, removal or equipment change rewrites it whole. Items are stored as states
 * only, so their configs are looked up again by id through `ItemSystem`. What is written can
 * differ from the live state while a tool is in hand.
 */
#include "framework/characters/ItemInventoryModule.h"

#include "engine/core/Record.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/Store.h"
#include "framework/characters/CharacterMain.h"
#include "framework/characters/EquipmentModule.h"
#include "framework/characters/ItemSystem.h"

#include <algorithm>

namespace Drune {

void ItemInventoryModule::Init() {
    _characterMain = Object().Get<CharacterMain>();
    _equipmentModule = Object().Get<EquipmentModule>();
    // Loading needs `_characterMain` for the key and, where it saves, `_equipmentModule` for the
    // worn state, so both are looked up first.
    LoadModule();
    // Clearing comes after loading and saves at once, so the stored record is emptied too, not
    // just the list in memory.
    if (_clearInventoryOnStart)
        RemoveAllItems();
    if (_equipmentModule)
        _equipmentModule->EquipmentChanged.Subscribe(this, &ItemInventoryModule::SaveModule);
}

void ItemInventoryModule::OnDestroy() {
    if (_equipmentModule)
        _equipmentModule->EquipmentChanged.Unsubscribe(this, &ItemInventoryModule::SaveModule);
}

std::string ItemInventoryModule::StoreKey() const {
    // Without this check, all characters lacking an id would share the bare suffix as their key.
    // An id of "hero" gives "hero:InventoryModule:EquipableItems".
    if (!_characterMain || _characterMain->CharacterID.empty())
        return {};
    return _characterMain->CharacterID + std::string(StoreKeySuffix);
}

void ItemInventoryModule::LoadModule() {
    const std::string key = StoreKey();
    const std::string text = key.empty() ? std::string() : Store::GetString(key);
    // Empty text means either no id or nothing stored yet. The authored items then stay, get their
    // configs and become the first record; without an id `SaveModule` writes nothing.
    if (text.empty()) {
        FindConfigs();
        return SaveModule();
    }
    ReadStored(key, text);
}

// A record that cannot be read, or that names items no longer known, keeps its text beside the key, and what can be
// used is written at once, so that the next launch reads it cleanly.
void ItemInventoryModule::ReadStored(const std::string& key, const std::string& text) {
    std::vector<EquipableItemState> stored;
    try {
        // Parsing goes into a local list, so a record that throws leaves the authored items in
        // `data` untouched.
        stored = FromJson<std::vector<EquipableItemState>>(text, key);
    } catch (const RecordError& error) {
        Log::Warning("[Items] \"{}\" cannot be read; using the authored items. {}", key, error.what());
        KeepUnreadable(key, text);
        FindConfigs();
        return SaveModule();
    }
    std::vector<std::shared_ptr<EquipableItem>> items;
    // States whose id has no config are dropped. Moving a state out leaves its element in
    // `stored`, so the size comparison below still counts it.
    for (EquipableItemState& state : stored)
        if (EquipableItemConfig* config = ItemSystem::GetConfig(state.ConfigID))
            items.push_back(std::make_shared<EquipableItem>(config, std::move(state)));
    data.EquipableItemInventory = std::move(items);
    // Equal sizes mean that nothing was dropped, and the record needs no rewrite. With 5 stored
    // and 4 known, the old text is kept aside and the 4 are saved.
    if (data.EquipableItemInventory.size() == stored.size())
        return;
    Log::Warning("[Items] \"{}\" names items that no longer exist; the others count.", key);
    KeepUnreadable(key, text);
    SaveModule();
}

void ItemInventoryModule::KeepUnreadable(const std::string& key, const std::string& text) const {
    Store::SetString(key + "-unreadable", text);
}

void ItemInventoryModule::FindConfigs() {
    // Only items without a config are looked up. An unknown id leaves the config null, which
    // `AddItem` allows for.
    for (const std::shared_ptr<EquipableItem>& item : data.EquipableItemInventory)
        if (item && !item->Config())
            item->SetConfig(ItemSystem::GetConfig(item->State.ConfigID));
}

EquipableItemState ItemInventoryModule::StoredState(const EquipableItem& item) const {
    // The change is made to a copy, so the live item keeps its own `Equipped` flag.
    EquipableItemState state = item.State;
    if (!_equipmentModule || !_equipmentModule->HoldsTool())
        return state;
    // A tool is in hand only for a task; the weapon it replaced is what the character wears.
    const EquipmentData& equipment = _equipmentModule->data;
    // Items are compared by address, so a second item with the same config is not mistaken for the
    // weapon or tool.
    if (equipment.WeaponBeforePickUpTool.get() == &item)
        state.Equipped = true;
    else if (std::ranges::any_of(equipment.Tools, [&](const auto& tool) { return tool.get() == &item; }))
        state.Equipped = false;
    return state;
}

void ItemInventoryModule::SaveModule() {
    const std::string key = StoreKey();
    if (key.empty())
        return;
    std::vector<EquipableItemState> states;
    for (const std::shared_ptr<EquipableItem>& item : data.EquipableItemInventory)
        if (item)
            states.push_back(StoredState(*item));
    Store::SetString(key, ToJson(states));
}

void ItemInventoryModule::AddItem(std::shared_ptr<EquipableItem> item, bool equipIfSlotEmpty) {
    if (!item)
        return;
    // An item may arrive with just a state; its config is needed below to compare categories.
    if (!item->Config())
        item->SetConfig(ItemSystem::GetConfig(item->State.ConfigID));
    data.EquipableItemInventory.push_back(item);
    const EquipableItemConfig* config = item->Config();
    if (equipIfSlotEmpty && _equipmentModule && config) {
        // The new item is already in the list, so one that arrives marked as equipped counts as
        // worn itself. `StoredState` is asked rather than the live flag, so that a weapon put away
        // for a tool still fills its category.
        const bool categoryWorn =
            std::ranges::any_of(data.EquipableItemInventory, [&](const std::shared_ptr<EquipableItem>& owned) {
                return owned->Config() && owned->Config()->CategoryName == config->CategoryName &&
                       StoredState(*owned).Equipped;
            });
        if (!categoryWorn)
            _equipmentModule->AddItemToFirstAvailableSlot(item, true);
    }
    // Saving after the equip attempt puts its result in the record, and listeners to `ItemAdded`
    // run when the list is already stored.
    SaveModule();
    ItemAdded.Raise(item);
}

void ItemInventoryModule::RemoveItems(const std::vector<std::shared_ptr<EquipableItem>>& items) {
    // Each entry removes at most one matching pointer, and unknown items are skipped. The argument
    // must be a separate list, not the reference from `GetAllInventoryItems`, since erasing
    // changes the vector. The record is written once, after the loop.
    for (const std::shared_ptr<EquipableItem>& item : items)
        if (const auto found = std::ranges::find(data.EquipableItemInventory, item);
            found != data.EquipableItemInventory.end())
            data.EquipableItemInventory.erase(found);
    SaveModule();
}

void ItemInventoryModule::RemoveAllItems() {
    data.EquipableItemInventory.clear();
    SaveModule();
}

std::vector<std::shared_ptr<EquipableItem>> ItemInventoryModule::GetEquippedItems() const {
    std::vector<std::shared_ptr<EquipableItem>> equipped;
    // This reads the live flag, so the answer can differ from the stored record while a tool is
    // held.
    for (const std::shared_ptr<EquipableItem>& item : data.EquipableItemInventory)
        if (item && item->State.Equipped)
            equipped.push_back(item);
    return equipped;
}

} // namespace Drune
