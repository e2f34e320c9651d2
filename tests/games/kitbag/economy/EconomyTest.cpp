/*
 * Exercises balances, counters, adverts and purchases through the economy's managers. Tests start
 * the lasting services where they need them and choose the publisher's replies through the shared
 * Answers. Callbacks handed to adverts and purchases push their outcomes into one list, and
 * simulated time is run so that late replies and waits can play out before that list is compared.
 * A request that gets no callback leaves no entry, so the length of the list matters as much as
 * its values.
 */
#include "ServicesTest.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXIAPWrapper.h"
#include "games/kitbag/scenes/common/Indicators.h"

namespace Kitbag {
namespace {
using enum QXCurrencyType;
using Results = std::vector<bool>;

class EconomyTest : public ServicesTest {
protected:
    static void Add(QXCurrencyType type, int amount) {
        QXCurrencyManager::AddCurrency(type, amount, "", None, QXCurrencyPlacement::SmallChest, "small_chest");
    }
    void Buy(const std::string& product) {
        QXIAPWrapper::Instance()->BuyProduct(product, [this](auto&, bool success) { _results.push_back(success); });
    }
    void AskForInterstitial() {
        QXAdManager::Instance()->TryShowInterstitialAd(Recorder(), "WaveEnd");
        RunSeconds(1.5f);
    }
    void WatchVideo(float thenSeconds) {
        QXAdManager::Instance()->TryShowRV(Recorder(), "Summon");
        RunSeconds(thenSeconds);
    }
    // The callback holds the fixture by pointer, so it may run only while the test is alive.
    QXAdManager::Callback Recorder() {
        return [this](bool result) { _results.push_back(result); };
    }

    // Outcomes stand in the order in which the callbacks came, which need not be the order of the
    // requests.
    Results _results;
};

TEST_F(EconomyTest, BalancesStayInRangeAndOnlyRealHardChangesAreReported) {
    StartServices();
    int raised = 0;
    QXCurrencyManager::SetGold(15);
    QXCurrencyManager::OnGoldChanged.Subscribe(nullptr, [&raised] { ++raised; });
    // Spending 20 of 15 gold stops at 0 and raises the event once. Neither this soft change nor
    // the diamond change of zero may be reported as a transaction.
    Add(Gold, -20);
    Add(Diamond, 0);
    EXPECT_THROW(Add(IAP, 5), std::out_of_range);
    EXPECT_EQ(std::pair(QXCurrencyManager::Gold(), raised), std::pair(0, 1));
    EXPECT_EQ(CountLogged("item_transaction"), 0);

    QXCurrencyManager::SetUpgradeToken(12);
    Add(Token, -5);
    EXPECT_EQ(CountLogged("[CurrencyManager] Token updated - Old: 12, New: 7, Added: -5"), 1);
    EXPECT_EQ(CountLogged("Units=5 Direction=Spent Level=0 CurrencyUsed=None LocalCurrency=USD Balance=7"), 1);
    // The balance is 7 here, so a plain sum would overflow int; it has to stop at the largest
    // value.
    Add(Token, std::numeric_limits<int>::max());
    EXPECT_EQ(QXCurrencyManager::UpgradeToken(), std::numeric_limits<int>::max());
}

TEST_F(EconomyTest, ACounterCountsUpWithoutPilingUpPunches) {
    BuildTree([] { AddCurrencyCounter(AddScreen(Scenes::Root(), "Hud"), Diamond, Sized(230.f, 68.f)); });
    const Ref<QXCurrencyUI> counter = QXCurrencyUI::DiamondCurrencyUI;
    Add(Diamond, 9);
    // Three frames are too few for a punch to end, so the next one starts on top of it. If each
    // took the current scale as its resting scale, the counter would not come back to exactly 1.
    for (int icon = 0; icon < 5; ++icon, RunFrames(3))
        counter->IncrementValue(1, true);
    // The text counts the five increments, not the balance of 9, which it takes over only with
    // UpdateTextInstant.
    EXPECT_EQ(counter->Text->Text(), "5");
    counter->UpdateTextInstant(false);
    RunSeconds(0.3f);
    EXPECT_EQ(counter->Text->Text(), "9");
    EXPECT_EQ(counter->Object().LocalScale(), Vec3(1.f));
}

TEST_F(EconomyTest, ASecondRewardWithinTwoSecondsIsRefused) {
    StartServices();
    int shown = 0;
    QXAdManager::RVShown.Subscribe(nullptr, [&shown](bool, const std::string&) { ++shown; });
    // The claims come at about 0, 1.0 and 2.1 seconds. The third passes because the refused one
    // does not restart the wait: only 1.1 seconds have gone by since the refusal, but 2.1 since
    // the last reward.
    WatchVideo(1.f);
    WatchVideo(1.1f);
    WatchVideo(0.1f);
    EXPECT_EQ(_results, (Results{true, false, true}));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(CountLogged("[RV Guard] Blocked duplicate RV claim. Time since last: 1.0"), 1);
}

TEST_F(EconomyTest, InterstitialsWaitThreeDaysAndOfferNoAdsOnceADay) {
    StartServices();
    AskForInterstitial();
    EXPECT_FALSE(Lasting("AdManager/NoAdsOffer"));
    // Moving the first login back stands in for three days of waiting, after which the next
    // request brings up the offer.
    QXAdManager::Instance()->Debug_ShiftFirstLoginDaysAgo(3);
    AskForInterstitial();
    // The request made too early gets no callback, and the second is held back while the offer is
    // open. Choosing to play with ads completes it with the first true, and the third request adds
    // the other without a new offer.
    EXPECT_TRUE(_results.empty());
    TapLasting("AdManager/NoAdsOffer/Popup/PlayWithAdsButton");
    AskForInterstitial();
    EXPECT_FALSE(Lasting("AdManager/NoAdsOffer"));
    EXPECT_EQ(_results, (Results{true, true}));
}

TEST_F(EconomyTest, TheNoAdsPackPaysItsRewardsAndEndsInterstitials) {
    StartServices();
    QXAdManager::Instance()->Debug_ShiftFirstLoginDaysAgo(3);
    AskForInterstitial();
    // Both rounds tap the same button, so a failed purchase has to leave the offer open for
    // another try.
    for (Answer answer : {Answer::Fail, Answer::Ok}) {
        Answers::Purchase = answer;
        TapLasting("AdManager/NoAdsOffer/Popup/Panel/Body/BuyButton");
        RunSeconds(1.f);
    }
    AskForInterstitial();
    EXPECT_EQ(_results, Results{false});
    EXPECT_EQ(QXCurrencyManager::Diamond(), 300);
    EXPECT_EQ(CountLogged("[Report] interstitial"), 0);
}

TEST_F(EconomyTest, OnePurchaseIsPendingAtATimeBehindTheOverlay) {
    StartServices();
    Answers::Purchase = Answer::Late;
    Buy("gems_1");
    Buy("gems_2");
    RunSeconds(1.f);
    EXPECT_TRUE(Lasting("IAPWrapper/Canvas/PendingPurchase")->IsActive());
    RunSeconds(Answers::LateSeconds);
    Buy("unknown");
    RunSeconds(1.f);
    // The request for gems_2 gets no callback while gems_1 is pending. The true belongs to gems_1
    // and the false to the unknown product.
    EXPECT_EQ(_results, (Results{true, false}));
    EXPECT_EQ(CountLogged("[IAP] Purchase failed: unknown, reason: ProductUnavailable"), 1);
    EXPECT_FALSE(Lasting("IAPWrapper/Canvas/PendingPurchase")->IsActive());
}

TEST_F(EconomyTest, AStoreThatIsNotReadyRefusesAndAButtonWaitsForItsVideo) {
    // This has to be set before the services start, since it is their start that is to be late.
    Answers::Start = Answer::Late;
    Ref<QXRewardedAdButton> button;
    BuildTree([&button] {
        button = MakeRewardedAdButton(
            AddButton(AddScreen(Scenes::Root(), "Hud"), "Watch", Sized(300.f, 120.f), {.isAdvert = true}));
    });
    StartServices();
    button->Activate();
    Buy("gems_1");
    RunSeconds(1.f);
    EXPECT_EQ(_results, Results{false});
    EXPECT_TRUE(button->_buttonFade->IsActive());
    RunSeconds(Answers::LateSeconds);
    EXPECT_FALSE(button->_buttonFade->IsActive());
    EXPECT_EQ(CountLogged("availability changed True"), 1);
    EXPECT_EQ(CountLogged("[IAP] Zelkov IAP initialized"), 1);
}

} // namespace
} // namespace Kitbag
