/*
 * Follows the shop's controller from opening to closing and through purchases, limits,
 * prerequisites, expiry and remote configuration. Tests describe offers, start the shop and buy by
 * id, then compare three traces: the purchase attempts heard, the log kept in the store and the
 * cards on screen. Starting the shop again stands for a later visit, so whatever must last has to
 * come from the store.
 */
#include "ShopFixture.h"
#include "engine/store/Store.h"
#include "framework/shop/ShopClock.h"

namespace Drune {
namespace {

class ShopControllerTest : public ShopFixture {
protected:
    // The event is static, so one subscription made before any shop exists also hears the shops
    // started later. Each attempt becomes text such as "priced 0 false": offer, number of items
    // handed over, success.
    ShopControllerTest() {
        ShopController::PurchaseAttemptEvent.Subscribe(
            _store.Get(), [this](const ShopOfferConfig* offer, const ShopItems& items, bool success) {
                _attempts.push_back(fmt::format("{} {} {}", offer->OfferID, items.size(), success));
            });
    }

    static void Buy(const std::string& id) { ShopController::TryGettingOffer(id, "test"); }
    // The lookup yields null for an id that is not among the configured offers, so pass only ids
    // the test has sold.
    static bool IsAvailable(const std::string& id) {
        return ShopController::IsOfferAvailable(*ShopController::GetOffer(id));
    }
    static std::string StoredLog() { return Store::GetString(ShopData::StoreKey); }

    Ids _attempts;
};

TEST_F(ShopControllerTest, OpensOnlyOnceTheStoreIsReadyAndClosesOnce) {
    Sell({Offer("a")});
    _store->IsReady = false;
    StartShop();
    // Scrolling is asked for before the shop is ready, and must not open or initialise it.
    ShopController::SnapViewToCurrencySection(0);
    EXPECT_FALSE(ShopController::Initialized || ShopController::Open());

    _store->IsReady = true;
    RunFrames();
    ShopController::OpenShop(true);
    EXPECT_EQ(CountLogged("CastleDetails"), 1);

    int closings = 0;
    ShopController::ShopClosed.Subscribe(_store.Get(), [&closings] { ++closings; });
    ShopController::CloseShop(true);
    // The second call arrives while the first closing is still running. It neither ends that
    // closing early nor raises a second event: 0 closings now, 1 after 0.4 s.
    ShopController::CloseShop(false);
    EXPECT_EQ(closings, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(closings, 1);
    // Closing takes the cards away, and opening again has to build them anew.
    EXPECT_EQ(ShopController::GetShopOfferUI("a"), nullptr);
    ShopController::OpenShop(false);
    EXPECT_TRUE(Card("a").IsRunning());
}

TEST_F(ShopControllerTest, ChargesAndLogsOnlyWhatItGrants) {
    ShopOfferConfig priced = Offer("priced", Method::InGameCurrency);
    priced.InGameCurrencyAmount = 10;
    Sell({priced, Offer("store", Method::IAP), Offer("advert", Method::RewardedAd)});
    StartShop();

    // One short of the price of 10, so the purchase is refused before anything is paid.
    _store->Purse = 9;
    Buy("priced");
    Buy("store");
    // A store purchase stays open until the test answers it. Only then does its attempt show up in
    // the list.
    _store->Answer(false);
    EXPECT_EQ(_store->Purse, 9);
    EXPECT_EQ(StoredLog(), "");

    _store->Purse = 10;
    Buy("priced");
    Buy("store");
    _store->Answer(true);
    Buy("advert");
    EXPECT_EQ(_store->Purse, 0);
    // A refused attempt hands over 0 items and leaves no trace in the log. The three that succeed
    // hand over 1 each and are logged in the order they were granted.
    EXPECT_EQ(_attempts, (Ids{"priced 0 false", "store 0 false", "priced 1 true", "store 1 true", "advert 1 true"}));
    EXPECT_EQ(StoredLog(), R"({"allTransactions":[{"OfferID":"priced"},{"OfferID":"store"},{"OfferID":"advert"}]})");
    EXPECT_EQ(CountLogged("shop_purchase"), 3);
    EXPECT_FALSE(Card("store").BuyButton->IsActive());
}

TEST_F(ShopControllerTest, LimitsHoldAcrossVisits) {
    ShopOfferConfig once = Offer("once"), mixed = Offer("mixed"), spent = Offer("spent");
    once.IsLimited = true;
    // The only item of this offer is the limited one that "once" also gives, while "mixed" has
    // that item besides its own.
    spent.AllItems = {{.ItemID = "once", .IsLimited = true}};
    mixed.AllItems.push_back(spent.AllItems[0]);
    Sell({once, mixed, spent});
    StartShop();
    Buy("once");

    StartShop();
    // With the limited item used up, "once" is spent and "spent" has nothing left to give. The
    // offer "mixed" still has its own item, so it stays and hands over 1 item instead of 2.
    EXPECT_EQ(Shown(), Ids{"mixed"});
    Buy("once");
    Buy("mixed");
    EXPECT_EQ(_attempts, (Ids{"once 1 true", "once 0 false", "mixed 1 true"}));
}

TEST_F(ShopControllerTest, PrerequisitesMustBeBoughtOrExpiredAndTheBlacklistWins) {
    ShopOfferConfig timed = Offer("timed"), next = Offer("next"), orphan = Offer("orphan");
    timed.OfferDuration = 60.f;
    timed.HideInShop = true;
    next.PrerequisiteOffers = {"first", "timed"};
    orphan.PrerequisiteOffers = {"missing"};
    Sell({Offer("first"), timed, next, orphan, Offer("banned")});
    // The empty entry between the two semicolons must not block anything.
    _remote->Texts["BlacklistedIAPProducts"] = "other;;banned";
    StartShop();
    Buy("first");
    // One of the two prerequisites of "next" is met, which is not enough. The hidden offer gets no
    // card, and its countdown has not begun either.
    EXPECT_EQ(Shown(), Ids{"first"});
    EXPECT_FALSE(Store::HasKey("timed_LimitedTime"));

    // The expiry is forced on the test's own config object, not through the shop. It still
    // releases "next", now that one prerequisite is bought and the other expired.
    timed.ForceExpireOffer();
    EXPECT_TRUE(IsAvailable("next"));
    EXPECT_FALSE(IsAvailable("timed") || IsAvailable("orphan") || IsAvailable("banned"));
}

TEST_F(ShopControllerTest, AnEndIsFixedOnceAndADateWinsOverADuration) {
    ShopOfferConfig offer = Offer("offer");
    offer.AndroidItemID = "product";
    offer.OfferDuration = 60.f;
    offer.ExpireDateString = "02/01/2100 00:00:00.00";
    // The date is read day first: 1 January 2100 is 4,102,444,800 seconds, and one day of 86,400
    // more gives this value. The 60-second duration is ignored.
    EXPECT_EQ(offer.StartExpireCountdown(), 4'102'531'200);
    offer.ExpireDateString.clear();
    // The end was stored on the first call, so removing the date no longer changes it.
    EXPECT_EQ(offer.StartExpireCountdown(), 4'102'531'200);

    // The key is built from the product id, not the offer id. A stored end that cannot be read is
    // logged and replaced by a new one, here 60 s from now.
    Store::SetString("product_LimitedTime", "soon");
    EXPECT_EQ(offer.StartExpireCountdown(), ShopClock::Now() + 60);
    EXPECT_EQ(CountLogged("cannot be read"), 1);
}

TEST_F(ShopControllerTest, TheLogKeepsStrangersAndSurvivesDamage) {
    Sell({Offer("a")});
    Store::SetString(ShopData::StoreKey, R"({"allTransactions":[{"OfferID":"gone","CompletedAt":5}]})");
    StartShop();
    Buy("a");
    // The entry "gone" matches no offer on sale and is left out of the list, but it is written
    // back to the store. Its extra field is dropped on the way.
    EXPECT_EQ(ShopController::GetAllTransactions().size(), 1u);
    EXPECT_EQ(StoredLog(), R"({"allTransactions":[{"OfferID":"gone"},{"OfferID":"a"}]})");

    Store::SetString(ShopData::StoreKey, "{broken");
    StartShop();
    Buy("a");
    EXPECT_EQ(CountLogged("transaction log cannot be read"), 1);
    EXPECT_EQ(StoredLog(), R"({"allTransactions":[{"OfferID":"a"}]})");
    // The damaged text is set aside under another key before a new log begins, so nothing of it is
    // lost.
    EXPECT_EQ(Store::GetString(ShopData::UnreadableKey), "{broken");
}

TEST_F(ShopControllerTest, ARemoteConfigurationReplacesTheScreensOnlyWhenItIsSound) {
    Sell({Offer("built-in")});
    // Three ways to fail: text that does not parse, an object without pages, and a page whose
    // template is not registered. Each leaves the built-in offers in place and logs one message.
    for (const char* unsound : {"not JSON", "{}", R"({"AllPages":[{"TemplateName":"Unknown"}]})"}) {
        _remote->Texts["ShopConfigValues"] = unsound;
        StartShop();
        EXPECT_EQ(Shown(), Ids{"built-in"}) << unsound;
    }
    EXPECT_EQ(CountLogged("remote configuration cannot be read"), 3);

    // Unknown fields such as "Extra" are passed over and absent ones take their defaults, so the
    // bonus reads -1.
    _remote->Texts["ShopConfigValues"] = R"({"AllPages":[{"TemplateName":"Page","AllSections":[{"TemplateName":"Line",
        "AllOffers":[{"OfferID":"remote","TemplateName":"Card","BuyMethod":3,"Extra":1,"AllItems":[{}]}]}]}]})";
    StartShop();
    EXPECT_EQ(Shown(), Ids{"remote"});
    EXPECT_EQ(Card("remote").Config->BonusPercentage, -1);
    // The remote offer is on screen, but looking it up by id finds nothing, so it cannot be bought
    // through Buy.
    EXPECT_EQ(ShopController::GetOffer("remote"), nullptr);
}

} // namespace

} // namespace Drune
