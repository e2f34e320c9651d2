/*
 * Tests the shop tab from the buttons to the store: prices, packs, freebies, bundles and the
 * sections that wait for a world. Two dangers come up again and again: a purchase that is stored
 * only in part, and a shop that is rebuilt while a video or an animation is still running. Cards
 * are therefore looked up by offer id when they are needed, since a rebuild replaces them, and
 * ownership is read from the store and the currency manager and not from what the screen shows.
 */
#include "engine/core/Format.h"
#include "engine/core/Input.h"
#include "engine/store/Store.h"
#include "framework/shop/ShopController.h"
#include "framework/shop/ShopSectionUI.h"
#include "framework/utils/ScrollViewExtensions.h"
#include "games/kitbag/MenuTest.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/loadout/QXShopLoadoutPack.h"
#include "games/kitbag/shop/QXFreebiesUI.h"
#include "games/kitbag/shop/QXShopItemPackUI.h"
#include "games/kitbag/shop/QXShopItemRewardUI.h"
#include "games/kitbag/shop/QXShopOfferUI.h"
#include "games/kitbag/shop/ShopTables.h"

namespace Kitbag {
namespace {

class ShopTabTest : public MenuTest {
protected:
    ShopTabTest() {
        Prefs::SetBool("FreebiesFTUECompleted", true);
        // Unlocks the equipment section, which the shop leaves out below this level. It has to be
        // set before OpenMenu builds the shop.
        Prefs::SetInt("LatestWorldUnlocked", ShopTables::Extras().EquipmentUnlockLevel);
    }

    template <class T>
    static T& Card(std::string_view offerId) {
        // Casting to a reference throws if the offer has another kind of card, so a wrong type
        // fails the test at once.
        return dynamic_cast<T&>(*Ref(ShopController::GetShopOfferUI(offerId)));
    }

    static int StoredItemCount() {
        int count = 0;
        using State = DruneEquipableItemModuleState;
        // Parses the stored text instead of asking the manager, so items that are only in memory
        // do not count. A missing key reads as an empty inventory.
        for (const auto& entry : FromJson<State>(Store::GetString(State::StoreKey, "{}")).InventoryEntries)
            count += entry.Amount;
        return count;
    }

    /// A letter for each freebie, Claimed, Available or Locked, and ">" for an unlocked separator.
    static std::string FreebieRow() {
        const QXFreebiesUI& row = *Menu().FreebiesUI;
        std::string text;
        for (std::size_t i = 0; i < row._cards.size(); ++i) {
            const QXFreebiesCard& card = *row._cards[i];
            // Claimed is tested first, so a card that showed both signs would read as C.
            text += card._claimedText->IsActive() ? "C" : card._lockIcon->IsActive() ? "L" : "A";
            text += i < row._separators.size() && row._separators[i]->_unlocked->IsActive() ? ">" : "";
        }
        return text;
    }
};

TEST_F(ShopTabTest, DiamondButtonsFollowTheBalance) {
    OpenMenu();
    auto& tokens = Card<QXShopOfferUI>("tokens_1");
    auto& packs = Card<QXShopItemPackUI>("equipment_pack");
    const std::pair<Ref<Button>, int> prices[] = {{tokens._purchaseButton, tokens.Config->InGameCurrencyAmount},
                                                  {packs._packButtons[1], packs._diamondPrices[1]}};
    // One diamond less than the price must lock the button and the exact price must free it,
    // without the shop being rebuilt between the two.
    for (const auto& [button, price] : prices) {
        QXCurrencyManager::SetDiamond(price - 1);
        EXPECT_FALSE(button->IsInteractable());
        QXCurrencyManager::SetDiamond(price);
        EXPECT_TRUE(button->IsInteractable());
    }
}

TEST_F(ShopTabTest, APackIsPaidAndStoredInOneStepAndItsCardsEndAtTheTab) {
    OpenMenu();
    const EquipmentPackOffer& pack = ShopTables::Extras().EquipmentPacks[1];
    QXCurrencyManager::SetDiamond(pack.DiamondPrice);
    // Index 7 has no pack and must do nothing. The first 1 spends the whole balance, and the
    // second finds too little left, so the pack is stored once.
    for (const std::size_t index : {7u, 1u, 1u})
        Card<QXShopItemPackUI>("equipment_pack").TryPurchaseReward(index);
    EXPECT_EQ(QXCurrencyManager::Diamond(), 0);
    EXPECT_EQ(StoredItemCount(), pack.Reward.Amount);
    EXPECT_FALSE(Store::HasKey(ShopData::StoreKey));

    // Ten cards are out after 9 * 0.075 + 0.4 seconds, and the button follows 2.25 seconds later.
    QXShopItemRewardUI& reveal = *Element("Popups/PackReveal").Get<QXShopItemRewardUI>();
    const Ref<SceneObject> card = reveal._weaponUnlockEndUICardHolder->Child(0);
    // The times above add up to 3.325 seconds: the button is still missing at 3.25 and there at
    // 3.4.
    RunSeconds(3.25f);
    EXPECT_FALSE(reveal._tapToContinue->IsRunning());
    RunSeconds(0.15f);
    TapElement("Popups/PackReveal/ContinueButton");
    RunSeconds(1.2f);
    // A reference turns empty when its object is destroyed, so this shows that the cards are gone
    // and not just hidden.
    EXPECT_FALSE(card || reveal.IsRunning());
    EXPECT_TRUE(Menu().EquipmentNotificationBubble->IsActive());
    EXPECT_EQ(StoredItemCount(), pack.Reward.Amount);
}

// The store is committed between frames, so what it holds there is what a kill leaves.
TEST_F(ShopTabTest, EveryFrameAroundAPacksPurchaseEndsWithTheDiamondsOrTheItems) {
    const EquipmentPackOffer& pack = ShopTables::Extras().EquipmentPacks[1];
    QXCurrencyManager::SetDiamond(pack.DiamondPrice);
    OpenMenu();
    TapElement("TabBar/ShopTab");
    RunSeconds(1.f);
    const Ref<Button> buy = Card<QXShopItemPackUI>("equipment_pack")._packButtons[1];
    // The tap goes through real input, so the button has to be scrolled into view first.
    ScrollViewExtensions::SnapTo(Menu().IAPShopScrollView, buy, {0.f, -600.f}, false);
    RunFrames();

    Input::QueuePointerDown(buy->Object().Position());
    Input::QueuePointerUp(buy->Object().Position());
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        const std::pair owned(QXCurrencyManager::Diamond(), StoredItemCount());
        // The pair is compared as a whole: after frame 0 nothing has changed, and from frame 1 on
        // the diamonds are gone and the items are there. A frame with only one of the two changed
        // would fail.
        ASSERT_EQ(owned, frame == 0 ? std::pair(pack.DiamondPrice, 0) : std::pair(0, pack.Reward.Amount)) << frame;
    }
}

TEST_F(ShopTabTest, ARebuiltShopIsFilledBeforeItIsDrawn) {
    OpenMenu();
    Menu().FreebiesUI->Claim();
    const std::string price = Menu().StarterPack->_priceText->Text();
    ShopController::ReBuildShop();
    // No frame has run since the rebuild, so the texts checked below were filled in by the rebuild
    // itself.
    ASSERT_TRUE(Menu().FreebiesUI->IsRunning() && Menu().StarterPack->IsRunning());
    EXPECT_EQ(FreebieRow(), "C>ALLL");
    EXPECT_EQ(Menu().StarterPack->_priceText->Text(), price);
}

TEST_F(ShopTabTest, ALoadoutPacksTokensAreCountedEvenIfTheShopIsRebuiltMeanwhile) {
    OpenMenu();
    Menu().StarterPack->PurchasePack();
    // Stops as soon as the tokens are owned, when their counter may still lag behind. The rebuild
    // then falls into that gap, and the counter must still reach the balance.
    ASSERT_TRUE(RunUntil([] { return QXCurrencyManager::UpgradeToken() > 0; }, 1.f));
    ShopController::ReBuildShop();
    RunSeconds(3.f);
    EXPECT_EQ(QXCurrencyUI::TokenCurrencyUI->Text->Text(), ToText(QXCurrencyManager::UpgradeToken()));
}

TEST_F(ShopTabTest, ASectionWithoutATranslationKeyKeepsItsName) {
    ShopTables::Shop().config.AllPages[0].AllSections[0].SectionNameTranslationKey.clear();
    OpenMenu();
    // Translating everything again must not replace the configured name with the text of an empty
    // key.
    Localization::TranslateAll();
    EXPECT_EQ(ShopController::instance->Object().GetInChildren<ShopSectionUI>()->TitleText->Text(), "Freebies");
}

TEST_F(ShopTabTest, EquipmentAndTheTimedOfferWaitForTheirWorld) {
    // One below the level needed, the nearest value at which both must still be absent.
    Prefs::SetInt("LatestWorldUnlocked", ShopTables::Extras().EquipmentUnlockLevel - 1);
    OpenMenu();
    EXPECT_EQ(ShopController::GetShopOfferUI("equipment_pack"), nullptr);
    EXPECT_FALSE(Store::HasKey("timed_offer_LimitedTime"));
}

TEST_F(ShopTabTest, ABundleWithoutProductInformationShowsNoOriginalPrice) {
    OpenMenu();
    auto& bundle = Card<ShopBundleUI>("bundle_offer");
    EXPECT_FALSE(bundle._originalPriceText->IsRunning());
    EXPECT_EQ(bundle.OfferBadgeText->Text(), Format("BONUS\n{0}%", bundle.Config->BonusPercentage));
}

TEST_F(ShopTabTest, CustomRewardsRaiseWeaponsButPayNoCurrency) {
    OpenMenu();
    ShopController::TriggerCustomRewardEvent(
        {{.ItemID = "item-gem", .Amount = 5}, {.ItemID = "item-premium-pack-bundle"}});
    // The gem item alone would have raised the balance. The pack still raises the loadout, which
    // shows that the event itself was handled.
    EXPECT_EQ(QXCurrencyManager::Diamond(), 0);
    EXPECT_GT(Prefs::GetInt("LoadoutUpgradeCount"), 0);
    RunFrames(2);
    EXPECT_TRUE(Menu().FreebiesUI && Menu().StarterPack && Menu().PremiumPack && Menu().IAPShopScrollView);
}

TEST_F(ShopTabTest, FreebiesGoInOrderAndEndForTheDay) {
    // The stamp of today keeps the counts below valid, as a count from another day would be reset.
    Prefs::SetInt("Freebies.DayStampUtc", QXFreebiesUI::GetTodayStampUtc());
    // Counts out of range are clamped: -3 shows the row of a fresh day and 99 a row with all five
    // claimed.
    const std::pair<int, const char*> rows[] = {{-3, "ALLLL"}, {2, "CC>ALL"}, {4, "CCCC>A"}, {99, "CCCCC"}};
    for (const auto& [claimed, row] : rows) {
        Prefs::SetInt("FreebiesClaimedToday", claimed);
        OpenMenu();
        EXPECT_EQ(FreebieRow(), row);
    }
    Menu().FreebiesUI->Claim();
    EXPECT_FALSE(Menu().FreebiesUI->_claimButton->IsInteractable());
    // A claim with nothing left must not start a video either.
    EXPECT_EQ(CountLogged("Placement=Freebies"), 0);
}

TEST_F(ShopTabTest, AFreebiesVideoPaysEvenIfTheShopIsRebuiltMeanwhile) {
    OpenMenu();
    Menu().FreebiesUI->TryClaim();
    // Set only after the first freebie is claimed, so that just the second one waits. Its video
    // answers after the rebuild, and both must then show as claimed.
    Publisher::Answers::Advert = Publisher::Answer::Late;
    Menu().FreebiesUI->TryClaim();
    ShopController::ReBuildShop();
    RunSeconds(9.f);
    EXPECT_EQ(FreebieRow(), "CC>ALL");
}

TEST_F(ShopTabTest, FreebieSetsTakeTurnsByUtcDay) {
    // Two hours ahead of UTC, 23:59:59 on January 2 is already January 3 on the device. Local days
    // would choose set 2 there, not 1.
    _host.Device.UtcOffsetMinutes = 120;
    const QXFreebiesConfig config{.Days = std::vector<QXFreebiesSet>(3)};
    // The set is the number of days since January 1, 2020, modulo 3: January 4 is day 3 and gives
    // 0. The last day of 2019 is day -1 and must wrap to 2, where a plain remainder in C++ would
    // give -1.
    const std::pair<const char*, int> days[] = {
        {"01/01/2020 00:00:00", 0}, {"01/02/2020 23:59:59", 1}, {"01/04/2020 12:00:00", 0}, {"12/31/2019 23:00:00", 2}};
    for (const auto& [time, set] : days) {
        _host.Device.StartUtcMilliseconds = DateTime::Parse(time)->ToUnixSeconds() * 1000;
        // The distance from the start of the array is the index of the chosen set.
        EXPECT_EQ(&config.GetCurrentDaysSet() - config.Days.data(), set) << time;
    }
}

} // namespace

} // namespace Kitbag
