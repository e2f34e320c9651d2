#pragma once

#include "engine/animation/Animator.h"
#include "framework/characters/BaseCharacterModule.h"
#include "framework/characters/EquipableItem.h"
#include "framework/characters/EquipableItemBehaviour.h"

#include <map>
#include <optional>

namespace Drune {

class CharacterMain;
class ItemInventoryModule;

struct AttachmentEntry {
    std::string AttachmentID;
    Ref<Transform> AttachmentTransform;
};

/// Holds at most one item of its category.
struct EquipableItemSlot {
    std::string AllowedCategoryName;
    std::shared_ptr<EquipableItem> Item;
};

struct EquipmentData {
    std::vector<AttachmentEntry> AllAttachments;
    const AnimationSet* DefaultAnimationOverride = nullptr;
    /// Visuals already on the body, switched on while an item of their config is worn.
    std::vector<Ref<EquipableItemBehaviour>> BodyItems;
    /// What a category wears when nothing else is in its slot.
    std::vector<std::shared_ptr<EquipableItem>> CategoryDefaultItems;
    /// Taken in hand for a task, such as an axe for a tree.
    std::vector<std::shared_ptr<EquipableItem>> Tools;
    std::vector<EquipableItemSlot> EquipedItemSlots;
    /// The weapon that a tool in hand replaced, to be given back when the tool is put away.
    std::shared_ptr<EquipableItem> WeaponBeforePickUpTool;
};

/// Puts a character's items into slots, one per category: it shows each, lets it override the animation set, applies
/// its stat effect to the character and takes tools in hand for a task. It needs an `ItemInventoryModule` on the same
/// object, and a slot for every category that it is asked about.
class EquipmentModule : public BaseCharacterModule {
public:
    static constexpr std::string_view WeaponCategory = "Weapon";
    /// The layers that `equipmentLayerName` may name.
    static inline std::map<std::string, int, std::less<>> LayerNames{{"Default", 0}};

    EquipmentData data;
    std::string equipmentLayerName = "Default";

    Event<> EquipmentChanged;
    Event<bool> ToolPickedStateChanged;

    int InitOrder() const override { return 50; }
    void Init() override;

    /// Null for a category without a slot.
    EquipableItemSlot* GetSlotByCategory(std::string_view category);
    /// The visual of the slot's item; null when it is empty or the item has no config or no visual.
    EquipableItemBehaviour* GetSlotItemBehaviourByCategory(std::string_view category);
    /// Null for an unknown id.
    Transform* GetAttachmentTransform(std::string_view id);
    /// In slot order, those with a config and, unless the key is empty, that feature.
    std::vector<std::shared_ptr<EquipableItem>> GetAllEquippedItems(std::string_view featureKey = {});
    ItemInventoryModule* GetItemInventory() const { return _itemInventory.Get(); }
    bool IsDefault(const EquipableItem& item) const;

    bool AddItemToFirstAvailableSlot(const std::shared_ptr<EquipableItem>& item, bool forced);
    bool AddItemToSlot(EquipableItemSlot& slot, const std::shared_ptr<EquipableItem>& item, bool forced);
    bool RemoveItemFromSlot(EquipableItemSlot& slot, bool replaceWithDefault);
    /// Fills every empty slot with its category's first default item.
    void AddDefaultItems();

    bool HasTool(std::string_view toolType) const;
    /// The weapon in hand is remembered and given back by `DropTool`.
    void PickUpTool(std::string_view toolType);
    void DropTool();
    /// Whether the weapon slot shows a tool.
    bool HoldsTool();

    void GenerateSlotItemObject(EquipableItemSlot& slot);
    void DestroySlotItemObject(EquipableItemSlot& slot);
    void AddItemEffects(const std::shared_ptr<EquipableItem>& item);
    void RemoveItemEffects(const std::shared_ptr<EquipableItem>& item);

private:
    void CheckTools() const;
    std::shared_ptr<EquipableItem> FindTool(std::string_view toolType) const;
    std::shared_ptr<EquipableItem> DefaultItemOf(std::string_view category) const;
    void ShowTemplate(const std::shared_ptr<EquipableItem>& item, const EquipableItemConfig& config);
    void ShowBodyItems(const std::shared_ptr<EquipableItem>& item, const EquipableItemConfig& config);
    int EquipmentLayer() const;
    std::string ObjectName() const;

    Ref<CharacterMain> _characterMain;
    Ref<ItemInventoryModule> _itemInventory;
    Ref<Animator> _animator;
    std::optional<std::map<std::string, Ref<Transform>, std::less<>>> _transformsByAttackmentTypeMap;
    std::optional<std::map<std::string, std::size_t, std::less<>>> _slotsByCategoryNameMap;
    std::map<std::shared_ptr<EquipableItem>, std::shared_ptr<Effect>> _effectMap;
};

} // namespace Drune
