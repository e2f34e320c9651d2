/*
 * Builds the cards of the equipment page from the manager's state and animates them. OpenPage
 * clears the containers and slots, adds cards for the owned copies, fills the merge inventory and
 * raises OnPageOpened, so a change of state is shown by calling it again. Entries that the configs
 * do not know are filtered out first, because making a card dereferences its config lookups. A
 * merge is decided by the state; only when it succeeds is the page rebuilt and the state saved.
 */
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"

#include "engine/tween/Tweens.h"
#include "framework/utils/TransformExtensions.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/menu/QXMainMenuContent.h"
#include "games/kitbag/run/PopupMotion.h"

namespace Kitbag {
namespace {

using Context = DruneEquipableItem::Context;
using Entry = DruneEquipableItemInventoryEntry;

constexpr float PopInterval = 0.05f;
constexpr float PromptSeconds = 1.f;
/// Three merges' worth. A card for every copy of a large stock would take minutes to build, and a scroll of hundreds
/// of twins shows nothing more.
constexpr int MostCardsOfAKind = 3 * DruneEquipableItemModuleState::CopiesPerMerge;

// The limit is 3 * 3 = 9 cards: 20 copies show 9, and 2 copies show 2. The stored amount is
// untouched.
int CardsOf(const Entry& entry) {
    return std::min(entry.Amount, MostCardsOfAKind);
}

// The manager must exist before the page builds or merges anything, since its instance is
// dereferenced unchecked.
DruneEquipableItemManager& Manager() {
    return *DruneEquipableItemManager::Instance();
}

/// The rarest first, then by id.
DruneEquipableItemPageUI::Entries KnownEntriesInPageOrder() {
    DruneEquipableItemPageUI::Entries entries = Manager().GetInventoryItems();
    // Works on a local list, so unknown entries vanish from the page but stay in the state.
    std::erase_if(entries,
                  [](const Entry& entry) { return !Manager().Mod->Knows(entry.ItemConfigID, entry.RarityIndex); });
    // Negating the index puts high rarities first while ids still ascend: (0, a), (2, b), (2, a)
    // becomes (2, a), (2, b), (0, a).
    std::ranges::stable_sort(entries, {},
                             [](const Entry& entry) { return std::pair(-entry.RarityIndex, entry.ItemConfigID); });
    return entries;
}

/// The higher, the nearer the front of the merge inventory.
auto MergeRank(const Entry& entry) {
    // The amount outweighs the rarity, so 5 copies at rarity 0 rank above 2 copies at rarity 3. It
    // is the full amount, not the number of cards shown.
    return std::tuple(entry.Amount, entry.RarityIndex, entry.ItemConfigID);
}

} // namespace

void DruneEquipableItemPageUI::OnStart() {
    OpenPage();
    // A click on the tab shrinks the cards to nothing at once, and the opening event below grows
    // them in again.
    QXMainMenuContent::OnContentClicked.Subscribe(this, [this](QXMainMenuContentType tab) {
        if (tab == QXMainMenuContentType::BaseUpgrades)
            HideCards();
    });
    QXMainMenuContent::OnContentOpened.Subscribe(this, [this](QXMainMenuContentType tab) {
        if (tab == QXMainMenuContentType::BaseUpgrades)
            PopInCards();
    });
    DruneTabActionButton::OnActionButtonClicked.Subscribe(this, &DruneEquipableItemPageUI::PopInCards);
}

void DruneEquipableItemPageUI::OpenPage() {
    // The old cards have to go first, or each rebuild would add a second set beside them. This
    // also empties the merge slots, so picks do not outlast a rebuild.
    RemoveCards();
    const Entries entries = KnownEntriesInPageOrder();
    for (const Entry& entry : entries)
        AddOwnedCopies(entry);
    FillMergeInventory(entries);
    MergeButton->Refresh();
    OnPageOpened.Raise();
}

// Empties the card container inside each equipment slot, so the slots themselves remain.
// AnimationContainer is left alone, so a copy in flight survives a rebuild.
void DruneEquipableItemPageUI::RemoveCards() {
    TransformExtensions::DestroyAllChildren(*EquipableItemContainer);
    TransformExtensions::DestroyAllChildren(*MergeItemContainer);
    for (const Ref<DruneEquipableItemSlotUI>& slot : EquipableItemInventorySlots)
        TransformExtensions::DestroyAllChildren(*slot->SlotCardContainer);
    for (const Ref<DruneMergeSlotUI>& slot : MergeItemSlots)
        slot->Clear();
    MergeResultSlot->Clear();
}

// Both lookups give null for an unknown kind and are dereferenced here, so callers must pass an
// item and a rarity that the configs contain.
DruneEquipableItem& DruneEquipableItemPageUI::AddCard(Transform& parent, Context context,
                                                      const DruneEquipableItemSlotEntry& kind) {
    DruneEquipableItem& card = EquipableItemTemplate.InstantiateUnder(parent);
    card.Setup(context, *Manager().Mod->GetEquipableItemConfig(kind.ItemConfigID),
               *Manager().Mod->GetEquipableItemRarityConfig(kind.RarityIndex));
    return card;
}

// The first copy of an equipped kind goes to its slot and the rest are spares: 4 equipped copies
// give 1 card in the slot and 3 in the container. An amount of 0 gives no card at all.
void DruneEquipableItemPageUI::AddOwnedCopies(const Entry& inventoryEntry) {
    for (int copy = 0; copy < CardsOf(inventoryEntry); ++copy)
        if (copy == 0 && Manager().IsEquipped(inventoryEntry.ItemConfigID, inventoryEntry.RarityIndex))
            AddItemToSlot(inventoryEntry);
        else
            AddItemToInventoryContainer(inventoryEntry);
}

void DruneEquipableItemPageUI::AddItemToSlot(const Entry& inventoryEntry) {
    const auto* category = Manager().Mod->GetCategoryConfigFromItemConfigID(inventoryEntry.ItemConfigID);
    // While an auto-equip is in progress, a category on its list gets no card in its slot here.
    // The copy is not put among the spares either.
    const auto* awaitingFlight = Manager().GetAutoEquipProgress();
    if (!awaitingFlight || std::ranges::count(*awaitingFlight, category) == 0)
        AddCard(*SlotOf(*category).SlotCardContainer, Context::EquipableItemSlotInventory, inventoryEntry.Kind())
            .RT->Stretch();
}

void DruneEquipableItemPageUI::AddItemToInventoryContainer(const Entry& inventoryEntry) {
    AddCard(*EquipableItemContainer, Context::EquipableItemInventory, inventoryEntry.Kind());
}

DruneEquipableItemSlotUI& DruneEquipableItemPageUI::SlotOf(const DruneEquipableItemCategoryConfig& category) const {
    // Compares addresses, not ids, so a slot must refer to the very config object that the mod
    // holds.
    for (const Ref<DruneEquipableItemSlotUI>& slot : EquipableItemInventorySlots)
        if (slot->AllowedCategory == &category)
            return *slot;
    throw std::logic_error("The equipment page has no slot for the category " + category.CategoryID + '.');
}

void DruneEquipableItemPageUI::OnAutoEquipClicked() {
    Manager().AutoEquip();
}

void DruneEquipableItemPageUI::ShowEquippedPrompt() {
    // A call while the prompt is still showing is ignored, so repeated calls neither restart nor
    // stack it.
    if (_equippedPromptSequence.IsAlive())
        return;
    EquippedPrompt->SetActive(true);
    _equippedPromptSequence = Sequence(this)
                                  .Append(ScaleTo(EquippedPrompt, 1.f, PopSeconds).From(0.f).With(Ease::OutBack))
                                  .Wait(PromptSeconds)
                                  .Append(ScaleTo(EquippedPrompt, 0.f, PopSeconds).With(Ease::Linear))
                                  .RealTime();
}

// Flies a separate card, so the original stays where it is. The target's position is read once, at
// the start.
void DruneEquipableItemPageUI::FlyCopy(const DruneEquipableItem& card, const Transform& target, Action onArrival) {
    const Ref<RectTransform> copy = AddCard(*AnimationContainer, Context::Default, card.Kind()).RT;
    copy->SetPosition(card.RT->Position());
    ClickBlocker->SetActive(true);
    // The callback captures the copy and not the card, so the original may be destroyed during the
    // flight. The arrival action runs last, when the copy has been handed to Destroy and the
    // blocker is off.
    MoveTo(copy, target.Position(), FlightSeconds).OwnedBy(this).OnComplete([this, copy, onArrival] {
        Destroy(copy);
        ClickBlocker->SetActive(false);
        onArrival();
    });
}

// Sorts its own copy of the list, highest rank first. Amounts 2, 5, 5 at rarities 3, 0, 1 come out
// as 5 at rarity 1, 5 at rarity 0, then 2 at rarity 3.
DruneEquipableItemPageUI::Entries DruneEquipableItemPageUI::SortItemEntriesForMerge(Entries allInventoryEntries) {
    std::ranges::stable_sort(allInventoryEntries, std::greater(), MergeRank);
    return allInventoryEntries;
}

void DruneEquipableItemPageUI::FillMergeInventory(const Entries& entries) {
    // The top rarity has nothing above it to merge into, so it gets no cards: with rarities 0 to
    // 3, entries of rarity 3 are left out. Taking the last config relies on the list being
    // ascending and not empty.
    const int topRarity = Manager().Mod->AllItemRarityConfigs.back().RarityIndex;
    for (const Entry& entry : SortItemEntriesForMerge(entries))
        for (int copy = 0; copy < CardsOf(entry) && entry.RarityIndex < topRarity; ++copy)
            AddItemToMergeInventoryContainer(entry);
}

void DruneEquipableItemPageUI::AddItemToMergeInventoryContainer(const Entry& inventoryEntry) {
    AddCard(*MergeItemContainer, Context::MergeItemInventory, inventoryEntry.Kind());
}

// The pick must be below the top rarity, since AddCard needs a config for the next one.
// FillMergeInventory ensures this by offering no card of the top rarity.
void DruneEquipableItemPageUI::ShowMergePreview(const DruneEquipableItem& pick) {
    const DruneEquipableItemSlotEntry result{pick.ItemConfig().ConfigID, pick.RarityConfig().RarityIndex + 1};
    AddCard(*MergeResultSlot->SlotCardContainer, Context::MergeResultInventory, result).RT->Stretch();
}

void DruneEquipableItemPageUI::FilterMergeInventoryFor(Ref<DruneEquipableItem> druneEquipableItem) {
    if (!druneEquipableItem)
        return RestoreMergeOrder();
    // The cards are collected before any of them moves, so reordering the siblings does not
    // disturb the loop. Cards of other kinds keep their order among themselves.
    for (auto* card : MergeItemContainer->GetAllInChildren<DruneEquipableItem>(Search::IncludeInactive))
        if (card->Kind() == druneEquipableItem->Kind())
            card->RT->SetAsFirstSibling();
}

/// With nothing picked, each kind has as many cards in the merge inventory as the player owns copies, up to a few
/// merges' worth.
void DruneEquipableItemPageUI::RestoreMergeOrder() {
    auto cards = MergeItemContainer->GetAllInChildren<DruneEquipableItem>(Search::IncludeInactive);
    std::ranges::stable_sort(cards, std::greater(), [](const DruneEquipableItem* card) {
        // Ranks by the current state, and needs an entry for every card. That holds because the
        // merge cards are made from the state's entries.
        return MergeRank(*Manager().State.FindEntry(card->ItemConfig().ConfigID, card->RarityConfig().RarityIndex));
    });
    // Sending each card to the end in sorted order leaves the whole row sorted: the first one
    // moved ends up at the front.
    for (DruneEquipableItem* card : cards)
        card->RT->SetAsLastSibling();
}

bool DruneEquipableItemPageUI::MergeItems() {
    if (!FirstPick() || !Manager().State.TryMerge(FirstPick()->Kind(), *Manager().Mod))
        return false;
    // The rebuild clears the merge slots, so the picked card must not be used after this.
    OpenPage();
    Manager().State.SaveInventoryState();
    return true;
}

// Only the two inventories shrink; cards in the equipment slots stay visible.
void DruneEquipableItemPageUI::HideCards() {
    ScaleDownAllChildren(*EquipableItemContainer);
    ScaleDownAllChildren(*MergeItemContainer);
}

void DruneEquipableItemPageUI::PopInCards() {
    TweenAllChildren(*EquipableItemContainer);
    TweenAllChildren(*MergeItemContainer);
}

void DruneEquipableItemPageUI::ScaleDownAllChildren(const Transform& parent) {
    for (SceneObject* child : parent.Children())
        child->SetLocalScale(0.f);
}

void DruneEquipableItemPageUI::TweenAllChildren(const Transform& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        // An earlier pop-in may still be running, and two tweens would compete for the same scale.
        KillTweens(parent.Child(i));
        // Each card starts 0.05 s after the one before, so the third waits 0.1 s. The count
        // restarts for each container, so both pop in side by side.
        GrowIn(parent.Child(i), PopSeconds).Delay(float(i) * PopInterval);
    }
}

} // namespace Kitbag
