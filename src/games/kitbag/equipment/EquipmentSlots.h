#pragma once

#include "games/kitbag/equipment/DruneEquipableItem.h"

namespace Kitbag {

/// Where the equipped item of one category stands.
class DruneEquipableItemSlotUI : public Component {
public:
    const DruneEquipableItemCategoryConfig* AllowedCategory = nullptr;
    Ref<RectTransform> SlotCardContainer;
    Ref<Image> EmptyCategoryIcon;

protected:
    void OnStart() override { EmptyCategoryIcon->SetSprite(AllowedCategory->EmptySlotIcon()); }
};

/// Holds a card that is picked for a merge, or the preview of the result.
class DruneMergeSlotUI : public Component {
public:
    Ref<RectTransform> SlotCardContainer;

    Ref<DruneEquipableItem> Item() const { return _item; }
    bool HasItem() const { return bool(_item); }
    /// Moves the card into the slot. A card that was there before is the caller's to move.
    void SetItem(Ref<DruneEquipableItem> card);
    /// Destroys whatever stands in the slot.
    void Clear();

private:
    Ref<DruneEquipableItem> _item;
};

} // namespace Kitbag
