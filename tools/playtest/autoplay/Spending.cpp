/*
 * Spends tokens and diamonds by tapping through the menu as a person would, then judges success by
 * what the game's own state says afterwards. The repeated purchases go through KeepBuying, which
 * runs a step until it finds nothing to buy and fails when the purse stops changing. Crates and
 * weapons keep half of the purse in reserve, while talents and equipment may use it up. Merging is
 * counted in copies instead, because it must show in the inventory before the next merge is
 * chosen.
 */
#include "playtest/autoplay/Spending.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "games/kitbag/config/QXLoadoutConfig.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/equipment/DruneEquipableItem.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/DruneEquipableItemMod.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"
#include "games/kitbag/equipment/EquipmentSlots.h"
#include "games/kitbag/loadout/LoadoutProgress.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/shop/QXFreebiesUI.h"
#include "games/kitbag/shop/QXShopItemPackUI.h"
#include "games/kitbag/talents/QXSkillTreeCard.h"
#include "playtest/Sight.h"

namespace Playtest {

namespace {

using Purse = QXCurrencyManager;
using Card = DruneEquipableItem;

constexpr double RevealSeconds = 4.0;
constexpr double FlightSeconds = 1.0;
constexpr double CardPopSeconds = 0.05;
// The sixth purchase in a row that changes neither balance is the one that fails; a single paid
// one sets the count back to 0.
constexpr int MostUnpaidPurchases = 5;

/// Buys for as long as the step finds something to buy. A few things are free, but never many in a row.
void KeepBuying(std::string_view what, const std::function<bool()>& step) {
    // Both currencies are compared as a pair, because a weapon's level may be paid for in either
    // of them.
    const auto balance = [] { return std::pair(Purse::UpgradeToken(), Purse::Diamond()); };
    int unpaid = 0;
    // The balance is read before the step runs and again in the body, so the comparison covers
    // exactly one purchase. A step that returns false ends the loop without being counted.
    for (auto before = balance(); step(); before = balance()) {
        unpaid = balance() == before ? unpaid + 1 : 0;
        if (unpaid > MostUnpaidPurchases)
            Fail("autoplay is stuck: it cannot buy {}", what);
    }
}

// The latest unlocked world serves directly as the index into the world configs. A weapon counts
// if it occurs at least once in any of that world's buy entries, at whatever level.
bool IsSummonedNext(QXPlaceableName weapon) {
    const auto world = std::size_t(QXWorldSelectorUI::LatestWorldUnlocked());
    return std::ranges::any_of(QXWorldSelectorUI::WorldConfigsStatic.at(world)->RegularBuyConfig.BuyEntries,
                               [weapon](const QXBuyEntry& entry) {
                                   return std::ranges::count(entry.Items, weapon, &QXPlaceableLevelPair::PlaceableName);
                               });
}

/// The game takes tokens whenever there are enough, and diamonds only otherwise.
bool IsWorthUpgrading(const QXLoadoutData& weapon, int tokensToKeep, int diamondsToKeep) {
    // Without kills, an unlocked world or a place among the next summons, the weapon is refused
    // before any cost is looked at.
    const LoadoutProgress progress(weapon);
    if (!progress.HasKills() || weapon.WorldRequiredToUnlock > QXWorldSelectorUI::LatestWorldUnlocked() ||
        !IsSummonedNext(weapon.WeaponName))
        return false;
    // The reserve is checked against the balance after paying. With 100 tokens, a cost of 30 and
    // 50 to keep, 70 remain and the upgrade is allowed; from 70 it would leave 40 and is refused.
    // Having the tokens but not the reserve does not fall back to diamonds.
    return progress.HasTokens() ? Purse::UpgradeToken() - progress.TokenCost() >= tokensToKeep
                                : Purse::Diamond() - progress.DiamondCost() >= diamondsToKeep;
}

void UpgradeWeapon(Hands& hands, const QXLoadoutData& weapon) {
    hands.ScrollToAndTap(Sight::ObjectsAt(NameOf(weapon.WeaponName) + "Card").at(0));
    hands.TapButton("UpgradeButton");
    hands.DismissPopup();
}

DruneEquipableItemManager& Equipment() {
    return *DruneEquipableItemManager::Instance();
}

// The first entry with enough copies wins, provided that the next rarity has a config. Items of
// the top rarity are passed over, however many copies there are, or the merging loop would never
// run out of kinds.
std::optional<DruneEquipableItemSlotEntry> KindToMerge() {
    for (const DruneEquipableItemInventoryEntry& entry : Equipment().State.InventoryEntries)
        if (entry.Amount >= DruneEquipableItemModuleState::CopiesPerMerge &&
            Equipment().Mod->GetEquipableItemRarityConfig(entry.RarityIndex + 1))
            return entry.Kind();
    return std::nullopt;
}

int CopiesOf(const DruneEquipableItemSlotEntry& kind) {
    return Equipment().State.FindEntry(kind.ItemConfigID, kind.RarityIndex)->Amount;
}

/// Waits for the cards to pop in one by one, and puts back whatever was left picked.
void OpenMergeView(Hands& hands) {
    hands.TapButton("MergeViewButton");
    // The wait grows with the number of cards: 40 of them take 2 seconds.
    hands.Wait(CardPopSeconds * Equipment().PageUI->MergeItemContainer->ChildCount());
    for (const Ref<DruneMergeSlotUI>& slot : Equipment().PageUI->MergeItemSlots)
        hands.Tap(slot->SlotCardContainer->Object().GetInChildren<Card>());
}

void Merge(Hands& hands, const DruneEquipableItemSlotEntry& kind) {
    OpenMergeView(hands);
    // The card is looked up anew for each pick, since a tap may change what the container holds.
    for (int picks = 0; picks < DruneEquipableItemModuleState::CopiesPerMerge; ++picks)
        if (Card* card = Card::FindUnder(*Equipment().PageUI->MergeItemContainer, kind))
            hands.ScrollToAndTap(card);
    // The picked cards need to land in their slots before the merge button is pressed.
    hands.Wait(FlightSeconds);
    hands.TapButton("MergeButton");
    hands.Wait(FlightSeconds);
}

int LevelOf(const Card& card) {
    return Equipment().EvaluatedLevel(card.ItemConfig(), card.RarityConfig());
}

/// The equipped item of the lowest level, if the diamonds are there.
Card* CardToUpgrade() {
    // Slots without a card are skipped, and so are cards at their rarity's highest level. On equal
    // levels the earlier slot stays: levels 3, 2 and 2 give the second slot.
    Card* lowest = nullptr;
    for (const Ref<DruneEquipableItemSlotUI>& slot : Equipment().PageUI->EquipableItemInventorySlots)
        if (Card* card = slot->SlotCardContainer->Object().GetInChildren<Card>())
            if (LevelOf(*card) < card->RarityConfig().MaxAllowedLevel && (!lowest || LevelOf(*card) < LevelOf(*lowest)))
                lowest = card;
    // Only the lowest card's price is weighed, so upgrading ends when that one is out of reach,
    // whatever the others cost.
    return lowest && Equipment().Mod->UpgradePrice(LevelOf(*lowest)) <= Purse::Diamond() ? lowest : nullptr;
}

} // namespace

void Spending::ClaimFreebie(Hands& hands) {
    if (const Ref<QXFreebiesUI> freebies = QXMainMenu::Instance->FreebiesUI;
        freebies && !QXFreebiesUI::AnyFreebiesClaimed())
        hands.ScrollToAndTap(freebies->_claimButton);
}

void Spending::BuyCrates(Hands& hands) {
    // The reserve is worked out once, when the lambda is made, and not from the shrinking purse.
    // From 100 diamonds at 30 a crate, the first purchase leaves 70 and the second would leave 40,
    // below the 50 to keep, so one crate is bought.
    KeepBuying("a crate", [&hands, diamondsToKeep = Purse::Diamond() / 2] {
        const QXShopItemPackUI* crates = Scenes::Find<QXShopItemPackUI>();
        if (!crates || Purse::Diamond() - crates->_diamondPrices.front() < diamondsToKeep)
            return false;
        hands.ScrollToAndTap(crates->_packButtons.front());
        hands.Wait(RevealSeconds);
        hands.DismissPopup();
        hands.Wait(FlightSeconds);
        return true;
    });
}

void Spending::UpgradeWeapons(Hands& hands) {
    // Both reserves are fixed here, before the first upgrade; halving them anew at each step would
    // let the spending creep on past half.
    KeepBuying("a weapon's level", [&hands, tokens = Purse::UpgradeToken() / 2, diamonds = Purse::Diamond() / 2] {
        const QXLoadoutData* lowest = nullptr;
        // All weapons are weighed again after each upgrade, so the levels rise evenly instead of
        // one weapon taking everything.
        for (const QXLoadoutData& weapon : Tables::Loadout().LoadoutDatas)
            if (IsWorthUpgrading(weapon, tokens, diamonds) && (!lowest || weapon.Level() < lowest->Level()))
                lowest = &weapon;
        if (lowest)
            UpgradeWeapon(hands, *lowest);
        return lowest != nullptr;
    });
}

void Spending::BuyTalents(Hands& hands) {
    KeepBuying("a talent", [&hands] {
        std::vector<QXSkillTreeCard*> cards = Scenes::FindAll<QXSkillTreeCard>();
        // What can be bought is read off the buttons, not worked out from the purse.
        std::erase_if(cards, [](const QXSkillTreeCard* card) { return !card->_button->IsInteractable(); });
        if (!cards.empty())
            hands.ScrollToAndTap(std::ranges::min(cards, {}, &QXSkillTreeCard::Price)->_button);
        return !cards.empty();
    });
}

void Spending::ImproveCastle(Hands& hands) {
    // The kind is chosen afresh after each merge, because a merge changes the counts.
    while (const std::optional<DruneEquipableItemSlotEntry> kind = KindToMerge())
        hands.KeepTrying("merge equipment", [&hands, kind, before = CopiesOf(*kind)] {
            Merge(hands, *kind);
            return CopiesOf(*kind) < before;
        });
    hands.TapButton("CastleViewButton");
    hands.TapButton("AutoEquipButton");
    hands.Wait(FlightSeconds);
    KeepBuying("a level of equipment", [&hands] {
        Card* card = CardToUpgrade();
        if (card && hands.Tap(card)) {
            hands.TapButton("Buttons/UpgradeButton");
            hands.DismissPopup();
        }
        // A card whose tap did not land still counts as a step. The balance then stays the same,
        // and KeepBuying fails if that goes on.
        return card != nullptr;
    });
}

} // namespace Playtest
