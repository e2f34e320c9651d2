/*
 * Applies equipment changes to the saved state and animates them on the page. Equip and Unequip
 * pair a data step, which edits the equipped list and saves it, with a visual step, which flies a
 * copy of the card. Auto-equip collects the improving cards, swaps them all into the state, opens
 * the page, and only then starts the flights. Equipping first clears the category's old entry, so
 * the new card is the only one left in its slot.
 */
#include "games/kitbag/equipment/DruneEquipableItemManager.h"

#include "engine/ui/Layout.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/tutorial/QXEquipmentFTUEManager.h"

namespace Kitbag {

void DruneEquipableItemManager::OnWake() {
    // The first manager to wake stays the instance; another one destroys its own object before it
    // loads any state.
    if (_instance)
        return Destroy(Object());
    _instance = this;
    // Mod must be assigned before the wake, since loading and the loop below dereference it.
    State.LoadInventoryState(*Mod);
    // The stat values sit in the shared configs and are mutable, which is why they can be marked
    // dirty through a const item.
    for (const DruneEquipableItemConfig& item : Mod->AllItemConfigs)
        item.BaseStat.Value.SetDirty(true);
}

int DruneEquipableItemManager::UpgradeCurrencyAmount() {
    return QXCurrencyManager::Diamond();
}

void DruneEquipableItemManager::SetUpgradeCurrencyAmount(int amount) {
    // AddCurrency takes a difference, not a total: going from a balance of 500 to 380 passes -120.
    QXCurrencyManager::AddCurrency(QXCurrencyType::Diamond, amount - UpgradeCurrencyAmount(), {}, QXCurrencyType::None,
                                   QXCurrencyPlacement::BaseEquipmentUpgrade, "base_equipment_upgrade");
    if (QXCurrencyUI::DiamondCurrencyUI)
        QXCurrencyUI::DiamondCurrencyUI->UpdateTextInstant(false);
}

DruneEquipableItemCategoryState*
DruneEquipableItemManager::GetCategoryStateFor(const DruneEquipableItemCategoryConfig& itemCategoryConfig) {
    return State.FindCategory(itemCategoryConfig.CategoryID);
}

bool DruneEquipableItemManager::IsEquipped(const std::string& itemConfigID, int rarityIndex) const {
    return std::ranges::count(State.EquippedItems, DruneEquipableItemSlotEntry{itemConfigID, rarityIndex}) > 0;
}

const DruneEquipableItemSlotEntry*
DruneEquipableItemManager::EquippedIn(const DruneEquipableItemCategoryConfig& category) const {
    for (const DruneEquipableItemSlotEntry& entry : State.EquippedItems)
        if (IsOf(category, entry))
            return &entry;
    return nullptr;
}

bool DruneEquipableItemManager::IsOf(const DruneEquipableItemCategoryConfig& category,
                                     const DruneEquipableItemSlotEntry& kind) const {
    // Checks first that both the item and the rarity are known, so an entry missing from the
    // tables belongs to no category, and EquippedIn and BestImprovement pass over it. Categories
    // are compared by address, as items point into the mod's own list.
    return Mod->Knows(kind.ItemConfigID, kind.RarityIndex) &&
           Mod->GetCategoryConfigFromItemConfigID(kind.ItemConfigID) == &category;
}

int DruneEquipableItemManager::CategoryLevel(const DruneEquipableItemConfig& itemConfig) {
    // Relies on a state entry for the item's category.
    return GetCategoryStateFor(*itemConfig.CategoryConfig)->CurrentLevel;
}

int DruneEquipableItemManager::EvaluatedLevel(const DruneEquipableItemConfig& itemConfig,
                                              const DruneEquipableItemRarityConfig& rarityConfig) {
    // At category level 12 a rarity capped at 10 counts 10; at level 7 it counts 7.
    return std::min(CategoryLevel(itemConfig), rarityConfig.MaxAllowedLevel);
}

void DruneEquipableItemManager::Equip(DruneEquipableItem& card, bool openPage) {
    EquipItemData(card);
    EquipItemVisuals(card, openPage);
    QXMainMenu::Instance->PlayClickSound();
}

void DruneEquipableItemManager::Unequip(DruneEquipableItem& card) {
    UnequipItemData(card);
    // Opened between the two steps: the flight ends at a card in the inventory container, which
    // must show the new state by then.
    PageUI->OpenPage();
    UnequipItemVisuals(card);
    QXMainMenu::Instance->PlayClickSound();
}

void DruneEquipableItemManager::EquipItemData(const DruneEquipableItem& card) {
    // Matches by category rather than by kind, so any item in the slot makes way, and equipping
    // the same card twice still leaves one entry.
    std::erase_if(State.EquippedItems, [&](const DruneEquipableItemSlotEntry& entry) {
        return Mod->GetCategoryConfigFromItemConfigID(entry.ItemConfigID) == card.ItemConfig().CategoryConfig;
    });
    State.EquippedItems.push_back(card.Kind());
    State.SaveInventoryState();
}

void DruneEquipableItemManager::UnequipItemData(const DruneEquipableItem& card) {
    std::erase(State.EquippedItems, card.Kind());
    State.SaveInventoryState();
}

void DruneEquipableItemManager::EquipItemVisuals(DruneEquipableItem& card, bool openPage) {
    // The callback runs after this method has returned, so it holds the page and the flag by
    // value.
    PageUI->FlyCopy(card, *PageUI->SlotOf(*card.ItemConfig().CategoryConfig).SlotCardContainer,
                    [page = PageUI, openPage] {
                        if (openPage)
                            page->OpenPage();
                        SoundManager::PlayClip("CastleItemEquip");
                    });
    card.Object().SetActive(false);
}

void DruneEquipableItemManager::UnequipItemVisuals(const DruneEquipableItem& card) {
    const DruneEquipableItem& target =
        *Ref(DruneEquipableItem::FindUnder(*PageUI->EquipableItemContainer, card.Kind()));
    // Hides only the visuals while the card object stays as it is. The layout is then rebuilt at
    // once, so that the target has its final position before the flight aims at it; the landing
    // shows the visuals again.
    target.Visuals->SetActive(false);
    Layout::Rebuild(PageUI->EquipableItemContainer);
    PageUI->FlyCopy(card, *target.RT, Call(*target.Visuals, &SceneObject::SetActive, true));
}

void DruneEquipableItemManager::Upgrade(const DruneEquipableItemConfig& itemConfig,
                                        const DruneEquipableItemRarityConfig& rarityConfig) {
    // A reference into the state, so the increment below changes what gets saved.
    int& level = GetCategoryStateFor(*itemConfig.CategoryConfig)->CurrentLevel;
    if (level >= rarityConfig.MaxAllowedLevel)
        return;
    // Paid before the increment, as the price depends on the level being left: going from 3 to 4
    // costs UpgradePrice(3).
    SetUpgradeCurrencyAmount(UpgradeCurrencyAmount() - Mod->UpgradePrice(level));
    ++level;
    State.SaveInventoryState();
    SoundManager::PlayClip("CastleItemUpgrade");
}

void DruneEquipableItemManager::AutoEquip() {
    if (QXEquipmentFTUEManager::InProgress)
        return;
    const Cards cards = FindImprovingCards();
    PageUI->ShowEquippedPrompt();
    if (cards.empty())
        return Log::Info("Already Maxed");
    // From here until FinishAutoEquip, GetAutoEquipProgress returns the category list, also to
    // whatever asks during the OpenPage call below.
    _autoEquipInProgress = true;
    const Cards replaced = SwapIn(cards);
    PageUI->OpenPage();
    // Passing false keeps each landing from opening the page; FinishAutoEquip does that once for
    // all of them.
    for (const Ref<DruneEquipableItem>& card : cards)
        EquipItemVisuals(*card, false);
    for (const Ref<DruneEquipableItem>& card : replaced)
        UnequipItemVisuals(*card);
    After(this, DruneEquipableItemPageUI::FlightSeconds, [this] { FinishAutoEquip(); });
}

const DruneEquipableItemInventoryEntry*
DruneEquipableItemManager::BestImprovement(const DruneEquipableItemCategoryConfig& category) const {
    const DruneEquipableItemSlotEntry* equipped = EquippedIn(category);
    // Rarities count from 0, so -1 lets any owned item fill an empty slot.
    int rarityToBeat = equipped ? equipped->RarityIndex : -1;
    const DruneEquipableItemInventoryEntry* best = nullptr;
    for (const DruneEquipableItemInventoryEntry& entry : State.InventoryEntries)
        if (entry.Amount > 0 && entry.RarityIndex > rarityToBeat && IsOf(category, entry.Kind())) {
            // Raising the bar with each find leaves the rarest. With rarity 1 equipped and entries
            // of 2, 3 and 3, the first 3 wins, because the second does not exceed it.
            best = &entry;
            rarityToBeat = entry.RarityIndex;
        }
    return best;
}

// A category whose best entry has no card in the container is left out and keeps what it wears.
DruneEquipableItemManager::Cards DruneEquipableItemManager::FindImprovingCards() const {
    Cards cards;
    for (const DruneEquipableItemCategoryConfig& category : Mod->AllCategoryConfigs)
        if (const DruneEquipableItemInventoryEntry* best = BestImprovement(category))
            if (auto* card = DruneEquipableItem::FindUnder(*PageUI->EquipableItemContainer, best->Kind()))
                cards.push_back(card);
    return cards;
}

DruneEquipableItemManager::Cards DruneEquipableItemManager::SwapIn(const Cards& cards) {
    Cards replaced;
    _autoEquippedCategories.clear();
    for (const Ref<DruneEquipableItem>& card : cards) {
        const DruneEquipableItemCategoryConfig* category = card->ItemConfig().CategoryConfig;
        // The old card must be looked up before EquipItemData, which erases the entry that
        // `equipped` points to.
        if (const DruneEquipableItemSlotEntry* equipped = EquippedIn(*category))
            if (auto* old = DruneEquipableItem::FindUnder(*PageUI->EquipmentVisualizationPanel, *equipped))
                replaced.push_back(old);
        EquipItemData(*card);
        _autoEquippedCategories.push_back(category);
    }
    return replaced;
}

void DruneEquipableItemManager::FinishAutoEquip() {
    // Cleared first, so that the page opens with no auto-equip reported.
    _autoEquipInProgress = false;
    PageUI->OpenPage();
}

} // namespace Kitbag
