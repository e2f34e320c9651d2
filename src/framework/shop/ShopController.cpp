/*
 * Runs the shop from static state to which the scene's component attaches itself. On start it
 * waits for the store, then loads and opens. Availability is worked out from `OfferMap` and the
 * purchase log, both filled by `Initialize`, so entry points that may run earlier call
 * `EnsureInitialized` first. A purchase passes the availability check, then its way of paying, and
 * when paid ends in `Grant`, which logs it, raises the event and rebuilds an open screen.
 */
#include "framework/shop/ShopController.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/tween/Tweens.h"
#include "framework/core/DruneCore.h"
#include "framework/shop/ShopOfferUI.h"
#include "framework/shop/ShopPageUI.h"
#include "framework/shop/ShopUI.h"

#include <algorithm>

namespace Drune {
namespace {

constexpr const char* BlacklistKey = "BlacklistedIAPProducts";
constexpr const char* RemoteConfigKey = "ShopConfigValues";
constexpr const char* AdvertPlacement = "shop_daily";
// The slide starts here on opening and ends here on closing; the open screen rests at zero.
constexpr Vec2 ClosedPosition{0.f, -2000.f};
constexpr float SlideSeconds = 0.3f;

ScrollView* FirstScrollView(const ShopUI& screen) {
    // Inactive children count because `OpenShop` rebuilds the screen before it activates it.
    return screen.Object().GetInChildren<ScrollView>(Search::IncludeInactive);
}

} // namespace

Routine ShopController::OpenOnceStoreIsReady() {
    instance = this;
    // `_open` is static and may still be true from an earlier scene, which would make `OpenShop`
    // return at once.
    CloseShop(false);
    while (!Host->IsStoreReady())
        co_await NextFrame();
    // Runs even if an earlier query has already initialised the shop, so offer pointers taken
    // before this point end here.
    Initialize();
    OpenShop(true);
}

void ShopController::EnsureInitialized() {
    // Without an instance nothing is loaded, and queries answer from whatever the static state
    // holds.
    if (!Initialized && instance)
        instance->Initialize();
}

void ShopController::Initialize() {
    BlacklistedProductIDs = Split(DruneCore::RemoteConfigManager().GetString(BlacklistKey, ""), ";");
    data.Load();
    OfferMap.Clear();
    for (const ShopOfferConfig& offer : shopConfigContainer->config.AllOffers())
        if (!OfferMap.Contains(offer.OfferID))
            OfferMap[offer.OfferID] = offer;
    // Must come before the remote configuration, which is checked against the looks.
    Looks = ShopLooks::Load();
    ApplyRemoteConfig();
    CloseShop(false);
    Initialized = true;
}

void ShopController::ApplyRemoteConfig() {
    const std::string text = DruneCore::RemoteConfigManager().GetString(RemoteConfigKey, "");
    if (text.empty())
        return;
    try {
        // Parsed and checked as a separate object, so a `RecordError` from either step leaves the
        // present configuration whole.
        ShopConfig remote = FromJson<ShopConfig>(text, RemoteConfigKey);
        Looks.Check(remote, RemoteConfigKey);
        shopConfigContainer->config = std::move(remote);
    } catch (const RecordError& error) {
        Log::Warning("[Shop] The remote configuration cannot be read; the built-in one stays. {}", error.what());
    }
}

void ShopController::OpenShop(bool animate, Action callback) {
    if (_open || !instance)
        return;
    // Must precede `_open = true`: `Initialize` closes the shop, and would undo the opening.
    // `BuildShop` in turn does nothing until the flag is set.
    EnsureInitialized();
    _open = true;
    BuildShop();
    instance->ShowScreen(animate);
    // Runs when the slide has begun, not when it has ended.
    if (callback)
        callback();
    DruneCore::AnalyticsManager().LogEvent("Shop", {{"panelType", "CastleDetails"}});
    DruneCore::AdManager().ToggleBanner(false);
}

void ShopController::CloseShop(bool animate) {
    if (!_open)
        return;
    _open = _built = false;
    if (instance)
        instance->HideScreen(animate);
    DruneCore::AdManager().ToggleBanner(true);
}

void ShopController::ShowScreen(bool animate) {
    bgrImage->SetEnabled(true);
    // A closing slide that is still running would otherwise keep moving the screen away.
    KillTweens(shopUI);
    shopUI->GetRect().SetAnchoredPosition(Vec2(0.f));
    if (animate)
        AnchoredMoveTo(shopUI, Vec2(0.f), SlideSeconds).From(ClosedPosition).With(Ease::OutBack).RealTime();
    shopUI->Object().SetActive(true);
}

void ShopController::HideScreen(bool animate) {
    bgrImage->SetEnabled(false);
    // Holds its own reference to the screen, since `shopUI` may name another one by the time the
    // slide ends. `ShopClosed` is raised only here, so closing without a screen raises nothing.
    const Action finish = [screen = shopUI] {
        screen->Object().SetActive(false);
        ShopClosed.Raise();
    };
    if (shopUI && animate)
        AnchoredMoveTo(shopUI, ClosedPosition, SlideSeconds).With(Ease::InBack).RealTime().OnComplete(finish);
    else if (shopUI)
        finish();
}

void ShopController::BuildShop() {
    if (!_open || !instance)
        return;
    _built = false;
    instance->shopUI ? instance->RebuildScreen() : instance->BuildScreen();
    _built = true;
}

void ShopController::BuildScreen() {
    shopUI = _shopUIInstanceOverride;
    if (!shopUI)
        shopUI = shopConfigContainer->shopTemplate.InstantiateUnder(this);
    shopUI->Setup(shopConfigContainer->config);
}

void ShopController::RebuildScreen() {
    // Read before the old screen goes and set on the new one, so a purchase does not throw the
    // player back to the top of the list.
    const float position = FirstScrollView(*shopUI)->NormalizedPosition().y;
    shopUI->Clear();
    // The scene's own screen is only cleared, because `BuildScreen` sets up the same object again.
    if (shopUI != _shopUIInstanceOverride)
        Destroy(shopUI->Object());
    BuildScreen();
    FirstScrollView(*shopUI)->SetVerticalNormalizedPosition(position);
}

void ShopController::SnapViewToCurrencySection(int currency) {
    if (!instance || !instance->shopUI)
        return;
    const std::vector<int>& indices = instance->shopConfigContainer->CurrencySectionIndices;
    // With indices {2, 0}, currency 1 gives section 0, while currency 2 is out of range and gives
    // -1.
    const bool isListed = currency >= 0 && currency < std::ssize(indices);
    instance->shopUI->CurrentPage()->SnapToSection(isListed ? indices[std::size_t(currency)] : -1, _built);
}

ShopOfferUI* ShopController::GetShopOfferUI(std::string_view offerId) {
    if (!_open || !instance)
        return nullptr;
    for (const Ref<ShopPageUI>& page : instance->shopUI->allPages)
        for (const Ref<ShopSectionUI>& section : page->allSections)
            for (const Ref<ShopOfferUI>& card : section->allOffers)
                if (card->Config->OfferID == offerId)
                    return card.Get();
    return nullptr;
}

const ShopOfferConfig* ShopController::GetOffer(const std::string& offerID) {
    EnsureInitialized();
    return OfferMap.Find(offerID);
}

bool ShopController::IsOfferAvailable(const ShopOfferConfig& offer) {
    // The blacklist is matched against `OfferID`. An offer whose items are all limited and owned
    // has nothing left to give, and is unavailable even if it is not limited itself.
    if ((offer.IsLimited && DoesAccountContainsOffer(offer)) || GetAvailableItems(offer).empty() ||
        std::ranges::count(BlacklistedProductIDs, offer.OfferID) > 0)
        return false;
    // The limited-time test stays last: `IsLimitedTimeFinished(true)` starts the clock, and
    // short-circuiting keeps it from starting for an offer that fails an earlier test.
    return std::ranges::all_of(offer.PrerequisiteOffers, IsPrerequisiteMet) &&
           !(offer.HasLimitedTime() && offer.IsLimitedTimeFinished(true));
}

bool ShopController::IsPrerequisiteMet(const std::string& offerID) {
    const ShopOfferConfig* offer = GetOffer(offerID);
    // An expired prerequisite counts as met, so a chain of offers goes on past one the player let
    // lapse. Passing false asks without starting its clock. An unknown id is never met.
    return offer && (DoesAccountContainsOffer(*offer) || offer->IsLimitedTimeFinished(false));
}

ShopItems ShopController::GetAvailableItems(const ShopOfferConfig& offer) {
    ShopItems items = offer.AllItems;
    std::erase_if(items, [](const ShopItemConfig& item) { return item.IsLimited && DoesAccountContainsItem(item); });
    return items;
}

bool ShopController::DoesAccountContainsOffer(const ShopOfferConfig& offer) {
    EnsureInitialized();
    // A logged purchase counts only while its id is still in `OfferMap`.
    return data.WasPurchased(offer.OfferID) && GetOffer(offer.OfferID);
}

bool ShopController::DoesAccountContainsItem(const ShopItemConfig& item) {
    EnsureInitialized();
    // The log holds offer ids, not items, so ownership follows from what the purchased offers
    // contain now. Items from custom rewards do not count.
    return std::ranges::any_of(data.PurchasedOfferIds(), [&item](const std::string& offerID) {
        const ShopOfferConfig* offer = GetOffer(offerID);
        return offer && std::ranges::count(offer->AllItems, item.ItemID, &ShopItemConfig::ItemID) > 0;
    });
}

std::vector<ShopData::Transaction> ShopController::GetAllTransactions() {
    EnsureInitialized();
    return data.GetAllTransactions();
}

void ShopController::TryGettingOffer(const std::string& offerID, std::string_view source, Callback callback) {
    if (const ShopOfferConfig* offer = GetOffer(offerID))
        TryGettingOffer(*offer, source, std::move(callback));
    else
        Log::Error("[Shop] There is no offer \"{}\".", offerID);
}

void ShopController::TryGettingOffer(const ShopOfferConfig& offer, std::string_view source, Callback callback) {
    TryGettingOffer(offer, offer.BuyMethod, source, std::move(callback));
}

// Takes the offer by value: the caller's may lie in `OfferMap`, which `Initialize` clears, or
// belong to a card that the rebuild in `Grant` destroys.
void ShopController::TryGettingOffer(ShopOfferConfig offer, PurchaseMethod purchaseMethod, std::string_view,
                                     Callback callback) {
    // Adding to a log that was never loaded would lose the stored one.
    EnsureInitialized();
    if (!IsOfferAvailable(offer))
        return Refuse(offer);
    switch (purchaseMethod) {
    case PurchaseMethod::IAP: return BuyFromStore(offer, std::move(callback));
    case PurchaseMethod::RewardedAd: return BuyWithAdvert(offer);
    case PurchaseMethod::InGameCurrency: return BuyWithCurrency(offer);
    case PurchaseMethod::Free: return Grant(offer, purchaseMethod);
    }
}

void ShopController::BuyFromStore(const ShopOfferConfig& offer, Callback callback) {
    // The result may come after this call has returned, so the offer and callback are captured by
    // copy. The callback runs last, after the grant and the rebuild.
    instance->Host->BuyProduct(offer.GetStoreID(), [offer, callback](bool success) {
        success ? Grant(offer, PurchaseMethod::IAP) : Refuse(offer);
        if (callback)
            callback(success);
    });
}

void ShopController::BuyWithAdvert(const ShopOfferConfig& offer) {
    DruneCore::AdManager().ShowRewardedVideo(AdvertPlacement, [offer](bool wasWatched) {
        // An unwatched advert raises no event, unlike a failed store purchase.
        if (wasWatched)
            Grant(offer, PurchaseMethod::RewardedAd);
    });
}

void ShopController::BuyWithCurrency(const ShopOfferConfig& offer) {
    // A balance equal to the price is enough: 50 buys an offer at 50, and 49 is refused.
    if (instance->Host->Balance() < offer.InGameCurrencyAmount)
        return Refuse(offer);
    instance->Host->PayFor(offer);
    Grant(offer, PurchaseMethod::InGameCurrency);
}

void ShopController::Grant(const ShopOfferConfig& offer, PurchaseMethod purchaseMethod) {
    // Must come before the transaction is logged. Afterwards a limited item of this offer would
    // count as owned, and be left out of its own purchase.
    const ShopItems items = GetAvailableItems(offer);
    data.AddTransaction(offer.OfferID);
    const ShopOfferConfig copy = offer.CloneConfig();
    // The purchase is already in the log here, so listeners that ask about ownership see it.
    PurchaseAttemptEvent.Raise(&copy, items, true);
    offer.SetIsUsed(true);
    // Comes after the log and the used mark, so that the new cards are built from the state after
    // the purchase. Does nothing while the shop is closed.
    BuildShop();
    DruneCore::AnalyticsManager().LogEvent("shop_purchase",
                                           {{"offer_id", offer.OfferID}, {"purchase_type", NameOf(purchaseMethod)}});
}

void ShopController::Refuse(const ShopOfferConfig& offer) {
    const ShopOfferConfig copy = offer.CloneConfig();
    PurchaseAttemptEvent.Raise(&copy, {}, false);
}

} // namespace Drune
