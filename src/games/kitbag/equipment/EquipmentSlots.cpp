/*
 * Places a card in a merge slot's container and empties the slot by destroying the container's
 * children.
 */
#include "games/kitbag/equipment/EquipmentSlots.h"

#include "framework/utils/TransformExtensions.h"

namespace Kitbag {

void DruneMergeSlotUI::SetItem(Ref<DruneEquipableItem> card) {
    // Null only drops the reference; nothing is removed from the container.
    _item = card;
    if (!card)
        return;
    card->RT->SetParent(SlotCardContainer, false);
    card->RT->Stretch();
}

void DruneMergeSlotUI::Clear() {
    TransformExtensions::DestroyAllChildren(*SlotCardContainer);
    _item = nullptr;
}

} // namespace Kitbag
