/*
 * Plays the publisher on the device itself: adverts and purchases are placeholders, reports go to
 * a log and remote items come from content files. The settings in Answers decide how start-up,
 * adverts and purchases turn out. Most requests pass through one delivery routine, or through a
 * sheet when the player is to decide, and both end in the same finishing step. The start-up status
 * gates the store and interstitials, and the delegate hears of start-up and of purchases.
 */
#include "publisher/local/LocalServices.h"

#include "engine/assets/Content.h"
#include "engine/store/Store.h"
#include "publisher/local/AdvertCard.h"
#include "publisher/local/DebuggerSheet.h"
#include "publisher/local/Dialogs.h"
#include "publisher/local/ReportLog.h"

namespace Publisher {
namespace {

constexpr std::string_view NoAdsKey = "Publisher.NoAds";

// Null for an id that the table does not hold.
const Product* FindProduct(std::string_view productId) {
    return ProductTable::Get().Products.Find(std::string(productId));
}

} // namespace

// The parameters are taken by value because the routine outlives its caller's arguments.
Routine LocalServices::Deliver(Answer answer, ResultCallback callback) {
    if (answer == Answer::Never)
        co_return;
    // Even a prompt answer goes through a wait, so the callback does not run inside the request.
    co_await RealSeconds(answer == Answer::Late ? Answers::LateSeconds : 0.f);
    // Everything but a failure counts as success, so a late answer succeeds too.
    callback(answer != Answer::Fail);
}

void LocalServices::StartUp() {
    // Only a late or missing answer needs the routine. Start-up has no dialog, so Ask finishes at
    // once as a success.
    if (Answers::Start == Answer::Late || Answers::Start == Answer::Never)
        StartRoutine(Deliver(Answers::Start, [this](bool success) { FinishStartUp(success); }));
    else
        FinishStartUp(Answers::Start != Answer::Fail);
}

void LocalServices::FinishStartUp(bool success) {
    // The status is set before anyone is told, so listeners that query the store or subscribe from
    // within their callback meet the final state.
    _status.State = success ? InitializationState::Initialized : InitializationState::Failed;
    TellDelegateOfStartUp();
    StoreStatusChanged.Raise(_status);
    success ? RewardedVideoLoaded.Raise(true) : RewardedVideoNotAvailable.Raise();
    _initFinished.Raise(success);
}

void LocalServices::SubscribeOnInitFinished(const Tracked* owner, ResultCallback onFinished) {
    if (_status.State == InitializationState::Initializing)
        _initFinished.Subscribe(owner, std::move(onFinished));
    else
        onFinished(_status.IsInitialized());
}

bool LocalServices::CanShowInterstitial() const {
    // Bought ad removal applies to interstitials; a rewarded video does not pass through this
    // check.
    return _status.IsInitialized() && Store::GetInt(NoAdsKey) == 0;
}

void LocalServices::ShowInterstitial(ResultCallback onCompleted, bool ignoreConditions, const std::string& tag) {
    // Ignoring the conditions skips the start-up check as well as the ad removal.
    ShowAdvert(false, ignoreConditions || CanShowInterstitial(), tag, std::move(onCompleted));
}

void LocalServices::ShowRewardedVideo(ResultCallback onCompleted, const std::string& tag) {
    ShowAdvert(true, IsRewardedVideoAvailable(), tag, std::move(onCompleted));
}

void LocalServices::ShowAdvert(bool isRewarded, bool isPossible, const std::string& tag, ResultCallback onCompleted) {
    // Copies its captures, since the advert ends after this method has returned. The log entry is
    // written for failed adverts too, before the game is told.
    const auto finish = [=](bool wasWatched) {
        ReportLog::Write(isRewarded ? "rewarded_video" : "interstitial", {{"Tag", tag}, {"Watched", wasWatched}});
        if (onCompleted)
            onCompleted(wasWatched);
    };
    // One card at a time: a request made while another is open fails with false through the
    // routine and leaves the open card alone.
    const Answer answer = isPossible && !_advertCard ? Answers::Advert : Answer::Fail;
    if (answer == Answer::Ask)
        _advertCard = AdvertCard::Open(Object(), isRewarded, finish);
    else
        StartRoutine(Deliver(answer, finish));
}

void LocalServices::RegisterPurchaseDelegate(Ref<PurchaseDelegate> delegate) {
    // Registering the same delegate again tells it nothing. A new one hears the outcome at once if
    // start-up is over, and otherwise when it finishes.
    if (std::exchange(_delegate, delegate) != delegate)
        TellDelegateOfStartUp();
}

void LocalServices::TellDelegateOfStartUp() {
    // While start-up is still running neither branch applies and the delegate hears nothing.
    if (_delegate && _status.IsInitialized())
        _delegate->OnInitializeSuccess();
    else if (_delegate && _status.State == InitializationState::Failed)
        _delegate->OnInitializeFailure(InitializationFailureReason::PurchasingUnavailable);
}

void LocalServices::Purchase(const std::string& productId) {
    using enum PurchaseFailureReason;
    // Fixes the reason in advance and returns a callback that uses it only on failure: cancelling
    // the dialog passes false and yields UserCancelled, while buying passes true and yields no
    // failure.
    const auto failingWith = [this, productId](PurchaseFailureReason reason) {
        return [=, this](bool success) { FinishPurchase(productId, success ? std::nullopt : std::optional(reason)); };
    };
    // A missing price covers both an unknown product and a store that is not ready; the status
    // then tells the two apart. Past this test the product is known to exist.
    const std::optional<PriceInfo> price = GetPriceInfo(productId);
    if (!price)
        StartRoutine(
            Deliver(Answer::Fail, failingWith(_status.IsInitialized() ? ProductUnavailable : PurchasingUnavailable)));
    else if (Answers::Purchase == Answer::Ask)
        OpenPurchaseDialog(Object(), FindProduct(productId)->Title, price->Text, failingWith(UserCancelled));
    else
        StartRoutine(Deliver(Answers::Purchase, failingWith(PaymentDeclined)));
}

void LocalServices::FinishPurchase(const std::string& productId, std::optional<PurchaseFailureReason> failure) {
    ReportLog::Write("purchase", {{"Product", productId}, {"Result", failure ? NameOf(*failure) : "Bought"}});
    // The ad removal is stored before the delegate is told, so a game that asks from its callback
    // already gets the new answer. A purchase without a failure has had its product found
    // beforehand.
    if (!failure && FindProduct(productId)->RemovesAds)
        Store::SetInt(NoAdsKey, 1);
    if (_delegate && failure)
        _delegate->OnPurchaseFailure(*failure, {productId}, NameOf(*failure));
    else if (_delegate)
        _delegate->OnPurchaseComplete({productId}, PurchaseValidation::Unchecked);
}

std::optional<PriceInfo> LocalServices::GetPriceInfo(std::string_view productId) const {
    // The table is not consulted until start-up has succeeded, which makes every product priceless
    // until then.
    const Product* product = _status.IsInitialized() ? FindProduct(productId) : nullptr;
    return product ? std::optional(ProductTable::Get().PriceOf(*product)) : std::nullopt;
}

void LocalServices::ReportGameInteractable() {
    ReportLog::Write("game_interactable");
}
void LocalServices::ReportGameStarted(const GameStartedReport& report) {
    ReportLog::Write("game_started", report);
}
void LocalServices::ReportGameFinished(const GameFinishedReport& report) {
    ReportLog::Write("game_finished", report);
}
void LocalServices::ReportPauseButton(bool isPaused) {
    ReportLog::Write("pause_button", {{"Paused", isPaused}});
}

void LocalServices::ReportItemTransaction(const ItemTransactionReport& report) {
    ReportLog::Write("item_transaction", report);
}

void LocalServices::ReportRewardedButtonShown(const std::string& placement) {
    ReportLog::Write("rewarded_button_shown", {{"Placement", placement}});
}

bool LocalServices::ReadRemoteItem(std::string_view name, const Record::Visitor& read) const {
    // An item named "shop" is read from "publisher/remote/shop.json".
    const std::string path = fmt::format("publisher/remote/{}.json", name);
    if (!Content::Exists(path))
        return false;
    try {
        Content::Read(path, read);
        return true;
    } catch (const RecordError& error) {
        Log::Warning("The remote item is ignored: {}", error.what());
        return false;
    }
}

void LocalServices::ShowPrivacySettings() {
    OpenPrivacyScreen(Object());
}

void LocalServices::AddDebuggerPage(std::unique_ptr<DebuggerPage> page) {
    // A page with the title of an older one replaces it, so adding a page again does not list it
    // twice.
    std::erase_if(_debuggerPages, [&page](const auto& older) { return older->GetTitle() == page->GetTitle(); });
    _debuggerPages.push_back(std::move(page));
    // The stable sort keeps pages of equal index in the order they were added: indexes 2, 1, 1
    // become both ones in their old order, then the two.
    std::ranges::stable_sort(_debuggerPages, {}, &DebuggerPage::GetOrderIndex);
}

void LocalServices::ShowDebugger() {
    // A second request while the sheet is open does nothing, so pages added meanwhile appear at
    // the next opening.
    if (!IsDebuggerShown())
        _debugger = DebuggerSheet::Open(Object(), _debuggerPages);
}

void LocalServices::HideDebugger() {
    if (_debugger)
        _debugger->Get<Sheet>()->Close();
}

} // namespace Publisher
