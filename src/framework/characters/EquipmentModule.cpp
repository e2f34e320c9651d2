/*
 * Fills a character's category slots and keeps three things in step with them: the visuals, the
 * stat effects in `_effectMap` and the animation set. Each placement goes through `AddItemToSlot`,
 * which empties the slot with `RemoveItemFromSlot` and then calls `GenerateSlotItemObject`;
 * `DestroySlotItemObject` undoes that work. Tools share the weapon slot, and
 * `WeaponBeforePickUpTool` carries the displaced weapon from `PickUpTool` to `DropTool`. `Init`
 * comes first, since it finds the character, the inventory and the animator.
 */
#include "framework/characters/EquipmentModule.h"

#include "engine/scene/SceneObject.h"
#include "framework/characters/CharacterMain.h"
#include "framework/characters/ItemInventoryModule.h"
#include "framework/stats/EffectsSystem.h"
#include "framework/utils/SceneObjectExtensions.h"

#include <algorithm>

namespace Drune {
namespace {

constexpr std::string_view ToolTypeKey = "ToolType";
constexpr std::string_view AttachmentKey = "Attachment";
constexpr std::string_view TemplateKey = "Template";
constexpr std::string_view AnimationOverrideKey = "AnimationOverride";

// Compares names, so two separate items of one config match; an item without a config matches
// nothing.
bool SameConfig(const EquipableItem& item, const EquipableItemConfig& config) {
    const EquipableItemConfig* own = item.Config();
    return own && own->Name == config.Name;
}

// Decided by the feature alone, not by membership in `data.Tools`, so a tool from the inventory
// counts too.
bool IsTool(const EquipableItem* item) {
    return item && item->Config() && item->Config()->HasFeature(ToolTypeKey);
}

} // namespace

void EquipmentModule::Init() {
    _characterMain = Object().Get<CharacterMain>();
    _itemInventory = Object().Get<ItemInventoryModule>();
    _animator = Object().Get<Animator>();
    if (!_itemInventory)
        Log::Error("[Equipment] {} has equipment but no ItemInventoryModule, so its items are neither kept nor stored.",
                   Object().Path());
    CheckTools();
    if (_animator)
        _animator->UseAnimationSet(data.DefaultAnimationOverride ? *data.DefaultAnimationOverride : AnimationSet{});
    // Both loops force their items in, so a later item replaces an earlier one of its category.
    // Stored items come second and so win over defaults.
    for (const std::shared_ptr<EquipableItem>& item : data.CategoryDefaultItems)
        AddItemToFirstAvailableSlot(item, true);
    if (_itemInventory)
        for (const std::shared_ptr<EquipableItem>& item : _itemInventory->GetEquippedItems())
            AddItemToFirstAvailableSlot(item, true);
    EquipmentChanged.Raise();
    AddDefaultItems();
}

/// A tool goes into the weapon slot and must show there, or a harvest strikes with nothing in hand.
void EquipmentModule::CheckTools() const {
    for (const std::shared_ptr<EquipableItem>& tool : data.Tools) {
        const EquipableItemConfig* config = tool ? tool->Config() : nullptr;
        const bool fits = config && config->CategoryName == WeaponCategory && config->HasFeature(ToolTypeKey) &&
                          config->HasFeature(AttachmentKey);
        // Only reports: the tool stays in `data.Tools`, and `FindTool` can still return it if its
        // config has the tool type.
        if (!fits)
            Log::Error("[Equipment] {}: the tool {} must be of the category \"{}\" with \"{}\" and \"{}\".",
                       Object().Path(), config ? config->Name : (tool ? tool->State.ConfigID : "?"), WeaponCategory,
                       ToolTypeKey, AttachmentKey);
    }
}

// The map is built on the first call and not refreshed, so slots and their categories must be in
// place by then. It holds indexes, which stay usable when the vector reallocates; the returned
// pointer does not. Of two slots with one category, `emplace` keeps the first.
EquipableItemSlot* EquipmentModule::GetSlotByCategory(std::string_view category) {
    if (!_slotsByCategoryNameMap) {
        _slotsByCategoryNameMap.emplace();
        for (std::size_t i = 0; i < data.EquipedItemSlots.size(); ++i)
            _slotsByCategoryNameMap->emplace(data.EquipedItemSlots[i].AllowedCategoryName, i);
    }
    const auto found = _slotsByCategoryNameMap->find(category);
    return found == _slotsByCategoryNameMap->end() || found->second >= data.EquipedItemSlots.size()
               ? nullptr
               : &data.EquipedItemSlots[found->second];
}

EquipableItemBehaviour* EquipmentModule::GetSlotItemBehaviourByCategory(std::string_view category) {
    const EquipableItemSlot* slot = GetSlotByCategory(category);
    if (!slot || !slot->Item || !slot->Item->Config())
        return nullptr;
    return slot->Item->ItemBehaviour.Get();
}

// Cached on the first call, so later entries are not found; a repeated id keeps its first
// transform.
Transform* EquipmentModule::GetAttachmentTransform(std::string_view id) {
    if (!_transformsByAttackmentTypeMap) {
        _transformsByAttackmentTypeMap.emplace();
        for (const AttachmentEntry& entry : data.AllAttachments)
            _transformsByAttackmentTypeMap->emplace(entry.AttachmentID, entry.AttachmentTransform);
    }
    const auto found = _transformsByAttackmentTypeMap->find(id);
    return found == _transformsByAttackmentTypeMap->end() ? nullptr : found->second.Get();
}

std::vector<std::shared_ptr<EquipableItem>> EquipmentModule::GetAllEquippedItems(std::string_view featureKey) {
    std::vector<std::shared_ptr<EquipableItem>> items;
    for (const EquipableItemSlot& slot : data.EquipedItemSlots)
        if (slot.Item && slot.Item->Config() && (featureKey.empty() || slot.Item->Config()->HasFeature(featureKey)))
            items.push_back(slot.Item);
    return items;
}

// Compares the object itself: another item of the same config is not a default.
bool EquipmentModule::IsDefault(const EquipableItem& item) const {
    return std::ranges::any_of(data.CategoryDefaultItems,
                               [&](const auto& candidate) { return candidate.get() == &item; });
}

// When forced, takes the first slot of the category even if it is occupied, otherwise the first
// empty one. The warning therefore also appears when matching slots exist but are full.
bool EquipmentModule::AddItemToFirstAvailableSlot(const std::shared_ptr<EquipableItem>& item, bool forced) {
    const EquipableItemConfig* config = item ? item->Config() : nullptr;
    if (!config)
        return false;
    for (EquipableItemSlot& slot : data.EquipedItemSlots)
        if (slot.AllowedCategoryName == config->CategoryName && (!slot.Item || forced))
            return AddItemToSlot(slot, item, forced);
    Log::Warning("There is no slot in this character that allows this item category. (ConfigID: {}) (CategoryName: {}) "
                 "(Object: {})",
                 config->Name, config->CategoryName, ObjectName());
    return false;
}

// A replacement raises `EquipmentChanged` several times, first while the slot is still empty, so
// listeners must cope with that state.
bool EquipmentModule::AddItemToSlot(EquipableItemSlot& slot, const std::shared_ptr<EquipableItem>& item, bool forced) {
    const EquipableItemConfig* config = item ? item->Config() : nullptr;
    if (!config || (!forced && slot.Item))
        return false;
    if (slot.AllowedCategoryName != config->CategoryName) {
        Log::Warning("Slot does not allow this item category (Slot Category Name: {}) (Item Category Name: {}) "
                     "(Object: {})",
                     slot.AllowedCategoryName, config->CategoryName, ObjectName());
        return false;
    }
    if (slot.Item) {
        // With true, a default could enter the slot and be overwritten below, leaving its visual
        // and effect behind.
        RemoveItemFromSlot(slot, false);
        EquipmentChanged.Raise();
    }
    // Filled first because `GenerateSlotItemObject` reads the item from the slot.
    slot.Item = item;
    GenerateSlotItemObject(slot);
    // Set after the removal, which clears the flag, so putting the same item in again still ends
    // with true.
    item->State.Equipped = true;
    EquipmentChanged.Raise();
    return true;
}

bool EquipmentModule::RemoveItemFromSlot(EquipableItemSlot& slot, bool replaceWithDefault) {
    if (!slot.Item || !slot.Item->Config())
        return false;
    const std::shared_ptr<EquipableItem> removed = slot.Item;
    removed->State.Equipped = false;
    // Must precede clearing the slot, since the visual and effect are found through `slot.Item`.
    DestroySlotItemObject(slot);
    slot.Item = nullptr;
    EquipmentChanged.Raise();
    if (replaceWithDefault)
        if (const std::shared_ptr<EquipableItem> fallback = DefaultItemOf(slot.AllowedCategoryName))
            if (!SameConfig(*fallback, *removed->Config()))
                AddItemToSlot(slot, fallback, true);
    return true;
}

void EquipmentModule::AddDefaultItems() {
    for (EquipableItemSlot& slot : data.EquipedItemSlots)
        if (!slot.Item || !slot.Item->Config())
            if (const std::shared_ptr<EquipableItem> fallback = DefaultItemOf(slot.AllowedCategoryName))
                AddItemToSlot(slot, fallback, true);
}

std::shared_ptr<EquipableItem> EquipmentModule::DefaultItemOf(std::string_view category) const {
    for (const std::shared_ptr<EquipableItem>& item : data.CategoryDefaultItems)
        if (item && item->Config() && item->Config()->CategoryName == category)
            return item;
    return nullptr;
}

std::shared_ptr<EquipableItem> EquipmentModule::FindTool(std::string_view toolType) const {
    for (const std::shared_ptr<EquipableItem>& tool : data.Tools)
        if (tool && tool->Config() && tool->Config()->GetFeatureDefaultValue(ToolTypeKey) == toolType)
            return tool;
    return nullptr;
}

bool EquipmentModule::HasTool(std::string_view toolType) const {
    return FindTool(toolType) != nullptr;
}

bool EquipmentModule::HoldsTool() {
    const EquipableItemSlot* slot = GetSlotByCategory(WeaponCategory);
    return slot && IsTool(slot->Item.get());
}

void EquipmentModule::PickUpTool(std::string_view toolType) {
    const std::shared_ptr<EquipableItem> tool = FindTool(toolType);
    if (!tool || tool->State.Equipped)
        return;
    // Stored before the tool takes the slot, and only if it is not a tool itself. Going from sword
    // to axe stores the sword; going on to a pickaxe finds the axe and keeps the sword stored for
    // `DropTool`.
    if (const EquipableItemSlot* slot = GetSlotByCategory(WeaponCategory))
        if (slot->Item && slot->Item->Config() && !IsTool(slot->Item.get()))
            data.WeaponBeforePickUpTool = slot->Item;
    AddItemToFirstAvailableSlot(tool, true);
    ToolPickedStateChanged.Raise(true);
}

void EquipmentModule::DropTool() {
    EquipableItemSlot* slot = GetSlotByCategory(WeaponCategory);
    if (!slot || !IsTool(slot->Item.get()))
        return;
    // `std::exchange` clears the stored weapon as it reads it. The forced add then removes the
    // tool and resets its `Equipped` flag, so `PickUpTool` can take it again.
    if (const std::shared_ptr<EquipableItem> weapon = std::exchange(data.WeaponBeforePickUpTool, nullptr)) {
        AddItemToFirstAvailableSlot(weapon, true);
        return;
    }
    RemoveItemFromSlot(*slot, true);
    ToolPickedStateChanged.Raise(false);
}

void EquipmentModule::GenerateSlotItemObject(EquipableItemSlot& slot) {
    const std::shared_ptr<EquipableItem> item = slot.Item;
    const EquipableItemConfig* config = item ? item->Config() : nullptr;
    if (!config || config->CategoryName != slot.AllowedCategoryName)
        return;
    // Applied before any check for a visual, so an item that shows nothing still changes stats.
    AddItemEffects(item);
    if (config->HasFeature(AttachmentKey)) {
        if (config->HasFeature(TemplateKey))
            ShowTemplate(item, *config);
        else
            ShowBodyItems(item, *config);
    }
    if (config->HasFeature(AnimationOverrideKey) && _animator)
        if (const AnimationSet* set = config->OverrideController())
            _animator->UseAnimationSet(*set);
}

// Links both ways: the behaviour gets its item, and `ItemBehaviour` lets `DestroySlotItemObject`
// find the object later. If the attachment or template is missing, the item stays equipped with
// its effect but no visual.
void EquipmentModule::ShowTemplate(const std::shared_ptr<EquipableItem>& item, const EquipableItemConfig& config) {
    Transform* attachment = GetAttachmentTransform(config.GetFeatureDefaultValue(AttachmentKey).value_or(""));
    const Template<> visual = config.ItemTemplate();
    if (!attachment || !visual) {
        Log::Warning("[Equipment] {} cannot show {}: its attachment point or its template is missing.", ObjectName(),
                     config.Name);
        return;
    }
    SceneObject& shown = visual.InstantiateUnder(*attachment);
    SceneObjectExtensions::SetRecursiveLayer(shown, EquipmentLayer());
    auto& behaviour = SceneObjectExtensions::GetComponentOrAdd<EquipableItemBehaviour>(shown);
    behaviour.Item = item;
    item->ItemBehaviour = behaviour;
}

// Matches by the item that each body visual already carries, so one without an `Item` is not
// shown. Every match is switched on, such as both gloves of a pair, and `ItemBehaviour` ends on
// the last.
void EquipmentModule::ShowBodyItems(const std::shared_ptr<EquipableItem>& item, const EquipableItemConfig& config) {
    for (const Ref<EquipableItemBehaviour>& body : data.BodyItems)
        if (body && body->Item && SameConfig(*body->Item, config)) {
            SceneObjectExtensions::SetRecursiveLayer(body->Object(), EquipmentLayer());
            body->Object().SetActive(true);
            body->Item = item;
            item->ItemBehaviour = body;
        }
}

void EquipmentModule::DestroySlotItemObject(EquipableItemSlot& slot) {
    const std::shared_ptr<EquipableItem> item = slot.Item;
    const EquipableItemConfig* config = item ? item->Config() : nullptr;
    if (!config)
        return;
    if (config->CategoryName == slot.AllowedCategoryName)
        RemoveItemEffects(item);
    if (item->ItemBehaviour) {
        if (config->HasFeature(TemplateKey)) {
            // Hidden at once: its destruction waits for the end of the frame, and the next item shows meanwhile.
            item->ItemBehaviour->Object().SetActive(false);
            Destroy(item->ItemBehaviour->Object());
        } else {
            // `ItemBehaviour` names only one visual, so the list is searched again to hide every
            // match.
            for (const Ref<EquipableItemBehaviour>& body : data.BodyItems)
                if (body && body->Item && SameConfig(*body->Item, *config))
                    body->Object().SetActive(false);
        }
        item->ItemBehaviour = nullptr;
    }
    if (config->HasFeature(AnimationOverrideKey) && _animator)
        _animator->UseAnimationSet(data.DefaultAnimationOverride ? *data.DefaultAnimationOverride : AnimationSet{});
}

// `GetFeatureEffect` makes a new effect, so the applied one is kept for `RemoveItemEffects`.
// Remove an item's effect before adding it again, because a second call overwrites the entry that
// leads to the first.
void EquipmentModule::AddItemEffects(const std::shared_ptr<EquipableItem>& item) {
    const EquipableItemConfig* config = item ? item->Config() : nullptr;
    if (!config || !_characterMain)
        return;
    std::shared_ptr<Effect> effect = config->GetFeatureEffect(item->State);
    EffectsSystem::AddEffect(effect, _characterMain.Get());
    _effectMap[item] = std::move(effect);
}

// An item without an entry is ignored, so a repeated call does nothing.
void EquipmentModule::RemoveItemEffects(const std::shared_ptr<EquipableItem>& item) {
    const auto applied = _effectMap.find(item);
    if (applied == _effectMap.end())
        return;
    if (_characterMain)
        EffectsSystem::RemoveEffect(applied->second, _characterMain.Get());
    _effectMap.erase(applied);
}

int EquipmentModule::EquipmentLayer() const {
    const auto found = LayerNames.find(equipmentLayerName);
    if (found != LayerNames.end())
        return found->second;
    Log::Warning("[Equipment] There is no layer named \"{}\"; items go on layer 0.", equipmentLayerName);
    return 0;
}

std::string EquipmentModule::ObjectName() const {
    return Object().Name();
}

} // namespace Drune
