/*
 * Drives one item card: Setup stores its context and configs, then derives the pictures,
 * indicators and tap action from them. Taps on the equipment page's cards open the details popup,
 * while taps in the merge area move a card between the merge inventory and the merge slots. A pick
 * takes two steps: a copy flies to the slot, and the card itself moves in when the copy lands. The
 * first pick decides which kind may join it, and a static event lets the cards update their
 * not-merging marks.
 */
#include "games/kitbag/equipment/DruneEquipableItem.h"

#include "engine/core/Format.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"
#include "games/kitbag/equipment/DruneEquipmentDetailsPopupUI.h"
#include "games/kitbag/menu/QXMainMenu.h"

namespace Kitbag {
namespace {

DruneEquipableItemManager& Manager() {
    return *DruneEquipableItemManager::Instance();
}

DruneEquipableItemPageUI& Page() {
    return *Manager().PageUI;
}

/// The index of the merge slot that holds `card`, or for none of the first empty one; the count when there is none.
std::size_t MergeSlotOf(const Ref<DruneEquipableItem>& card) {
    const auto& slots = Page().MergeItemSlots;
    // Without a match, find returns the end, so the difference is the slot count. With two of
    // three slots filled, a search for null gives 2; with all three filled it gives 3.
    return std::size_t(std::ranges::find(slots, card, [](const auto& slot) { return slot->Item(); }) - slots.begin());
}

} // namespace

DruneEquipableItem* DruneEquipableItem::FindUnder(const Transform& parent, const DruneEquipableItemSlotEntry& kind) {
    for (DruneEquipableItem* card : parent.Object().GetAllInChildren<DruneEquipableItem>(Search::IncludeInactive))
        if (card->Kind() == kind)
            return card;
    return nullptr;
}

void DruneEquipableItem::OnWake() {
    OnMergeSlotStateChanged.Subscribe(this, &DruneEquipableItem::SetNotMergingIndicatorActive);
}

void DruneEquipableItem::Setup(Context context, const DruneEquipableItemConfig& itemConfig,
                               const DruneEquipableItemRarityConfig& rarityConfig) {
    // Kind() and the helpers called below read these three members, so they are set before
    // anything else.
    ItemContext = context;
    _itemConfig = &itemConfig;
    _rarityConfig = &rarityConfig;
    Object().SetName(Format("{0}_{1}", itemConfig.ConfigID, rarityConfig.RarityIndex));
    LevelText->SetText(Format("Lv. {0}", Manager().CategoryLevel(itemConfig)));
    ShowPictures();
    ShowIndicators();
    // ClickAction is empty for contexts without a tap, such as a merge result or the details
    // popup; the button is then disabled and not interactable.
    OnItemClickedButton->ClickAction = ClickAction();
    OnItemClickedButton->SetEnabled(bool(OnItemClickedButton->ClickAction));
    OnItemClickedButton->SetInteractable(OnItemClickedButton->IsEnabled());
}

bool DruneEquipableItem::IsInMergeArea() const {
    return ItemContext == Context::MergeItemInventory || ItemContext == Context::MergeItemSlotInventory;
}

void DruneEquipableItem::ShowPictures() {
    IconImage->SetSprite(_itemConfig->DefaultIcon());
    ItemBackground->SetSprite(Manager().Mod->GetItemBackgroundForRarityConfig(*_rarityConfig));
    CategoryBackground->SetSprite(Manager().Mod->GetCategoryBackgroundForRarityConfig(*_rarityConfig));
    CategoryIcon->SetSprite(_itemConfig->CategoryConfig->DefaultIcon());
}

void DruneEquipableItem::ShowIndicators() {
    const DruneEquipableItemSlotEntry* rival = Manager().EquippedIn(*_itemConfig->CategoryConfig);
    const bool isSpare = ItemContext == Context::EquipableItemInventory;
    // Compares by kind, not by copy, so several cards of the equipped item and rarity can carry
    // this mark in the merge area.
    EquippedIndicator->SetActive(IsInMergeArea() && Manager().IsEquipped(Kind().ItemConfigID, Kind().RarityIndex));
    SlotEmptyIndicator->SetActive(isSpare && !rival);
    // At most one of the two slot hints shows. For a spare card of rarity 2, no rival means the
    // empty hint, a rival of rarity 1 the lesser one, and a rival of rarity 2 or above neither.
    SlotLesserRarityIndicator->SetActive(isSpare && rival && rival->RarityIndex < _rarityConfig->RarityIndex);
    LevelSection->SetActive(ItemContext == Context::EquipableItemSlotInventory);
}

Action DruneEquipableItem::ClickAction() {
    switch (ItemContext) {
    case Context::EquipableItemInventory: return Call(*this, &DruneEquipableItem::OnEquipableItemClicked);
    case Context::MergeItemInventory: return Call(*this, &DruneEquipableItem::OnAddToMergeItemSlotClicked);
    case Context::EquipableItemSlotInventory: return Call(*this, &DruneEquipableItem::OnRemovableItemClicked);
    case Context::MergeItemSlotInventory: return Call(*this, &DruneEquipableItem::OnRemoveFromMergeItemSlotClicked);
    default: return {};
    }
}

void DruneEquipableItem::OpenDetails(bool isEquipped) {
    Page().DetailsPopupUI->OpenPopup(isEquipped, *_itemConfig, *_rarityConfig, this, false);
    QXMainMenu::Instance->PlayClickSound();
}

void DruneEquipableItem::OnAddToMergeItemSlotClicked() {
    const Ref<DruneEquipableItem> first = Page().FirstPick();
    const std::size_t slotIndex = MergeSlotOf(nullptr);
    // A pick must equal the first one in both item and rarity, and needs an empty slot. The first
    // pick has nothing to match.
    if ((first && first->Kind() != Kind()) || slotIndex == Page().MergeItemSlots.size())
        return;
    // Only the first pick sets the preview and the filter; later ones are of the same kind, so
    // both still fit.
    if (!first) {
        Page().ShowMergePreview(*this);
        Page().FilterMergeInventoryFor(this);
    }
    Page().FlyCopy(*this, *Page().MergeItemSlots[slotIndex]->SlotCardContainer,
                   Call(*this, &DruneEquipableItem::LandInMergeSlot, slotIndex));
    // The card is hidden, not destroyed, while its copy flies: the callback shows this same card
    // again in LandInMergeSlot.
    Object().SetActive(false);
    QXMainMenu::Instance->PlayClickSound();
}

void DruneEquipableItem::LandInMergeSlot(std::size_t slotIndex) {
    Page().MergeItemSlots[slotIndex]->SetItem(this);
    // The new context swaps the tap action, so the next tap takes the card out instead of adding
    // it.
    Setup(Context::MergeItemSlotInventory, *_itemConfig, *_rarityConfig);
    Object().SetActive(true);
    Page().MergeButton->Refresh();
    Page().ResetMergeInventoryScrollView();
    // Comes after SetItem, because the handlers ask the page for its first pick and compare
    // themselves with it.
    OnMergeSlotStateChanged.Raise();
    SoundManager::PlayClip("CastleItemEquip");
}

void DruneEquipableItem::OnRemoveFromMergeItemSlotClicked() {
    Setup(Context::MergeItemInventory, *_itemConfig, *_rarityConfig);
    const std::size_t slotIndex = MergeSlotOf(this);
    // For a card in no slot MergeSlotOf returns the slot count, an index that at() rejects.
    Page().MergeItemSlots.at(slotIndex)->SetItem(nullptr);
    // Closes the gap so that the picks stay at the front. With A, B, C in the slots, removing A
    // moves B to slot 0 and C to slot 1, and leaves slot 2 empty. The loop must ascend, since each
    // step fills the slot that the one before has emptied.
    for (std::size_t later = slotIndex + 1; later < Page().MergeItemSlots.size(); ++later)
        MoveItemFromOneSlotToAnother(later, later - 1);
    Object().SetParent(Page().MergeItemContainer, false);
    // Follows the shift, so the first pick is now taken from the remaining cards; it is null once
    // the last one has left, and then the merge result goes too.
    Page().FilterMergeInventoryFor(Page().FirstPick());
    if (!Page().FirstPick())
        Page().MergeResultSlot->Clear();
    Page().MergeButton->Refresh();
    OnMergeSlotStateChanged.Raise();
}

void DruneEquipableItem::MoveItemFromOneSlotToAnother(std::size_t slotIndexFrom, std::size_t slotIndexTo) {
    const auto& slots = Page().MergeItemSlots;
    // Overwrites the target, which must therefore be empty already. An empty source just leaves
    // both slots empty.
    slots[slotIndexTo]->SetItem(slots[slotIndexFrom]->Item());
    slots[slotIndexFrom]->SetItem(nullptr);
}

void DruneEquipableItem::SetNotMergingIndicatorActive() {
    const Ref<DruneEquipableItem> first = Page().FirstPick();
    // The subscription starts on wake, so the event can arrive before Setup. The null test guards
    // Kind() in the loop below, which reads both configs and is reached only when this is true.
    const bool canBeMarked = _itemConfig && (IsInMergeArea() || ItemContext == Context::Default);
    for (const Ref<SceneObject>& indicator : NotMergingIndicators)
        indicator->SetActive(canBeMarked && first && first->Kind() != Kind());
}

} // namespace Kitbag
