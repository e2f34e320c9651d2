#pragma once

#include "publisher/DebuggerPage.h"
#include "publisher/Purchases.h"
#include "publisher/Reports.h"

namespace Publisher {

using ResultCallback = std::function<void(bool)>;

/// All that the games ask of the publisher: start-up, adverts, the store, reports, remote items, privacy, debugging.
/// Adverts and purchases answer in a later frame, so their callbacks hold `Ref`s.
class Services {
public:
    /// Registers the product table.
    static void RegisterContent();
    /// Starts the services on first use.
    static Services& Current();

    virtual ~Services() = default;

    /// Calls back once, with whether the start-up went well; inside this call when it is over already.
    virtual void SubscribeOnInitFinished(const Tracked* owner, ResultCallback onFinished) = 0;

    Event<bool> RewardedVideoLoaded;
    Event<> RewardedVideoNotAvailable;
    virtual bool CanShowInterstitial() const = 0;
    /// `onCompleted` may be empty.
    virtual void ShowInterstitial(ResultCallback onCompleted, bool ignoreConditions, const std::string& tag) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(ResultCallback onCompleted, const std::string& tag) = 0;

    Event<StoreStatus> StoreStatusChanged;
    virtual StoreStatus GetStoreStatus() const = 0;
    virtual void RegisterPurchaseDelegate(Ref<PurchaseDelegate> delegate) = 0;
    virtual void Purchase(const std::string& productId) = 0;
    /// Nothing for an unknown product, and while the store is not ready.
    virtual std::optional<PriceInfo> GetPriceInfo(std::string_view productId) const = 0;
    /// Empty where there is no price.
    std::string GetLocalizedPrice(std::string_view productId) const;

    virtual void ReportGameInteractable() = 0;
    virtual void ReportGameStarted(const GameStartedReport& report) = 0;
    virtual void ReportGameFinished(const GameFinishedReport& report) = 0;
    virtual void ReportItemTransaction(const ItemTransactionReport& report) = 0;
    virtual void ReportPauseButton(bool isPaused) = 0;
    virtual void ReportRewardedButtonShown(const std::string& placement) = 0;

    /// The record that the remote configuration holds under that name, or a default one.
    template <class T>
    T GetRemoteItem(std::string_view name) const {
        T item{};
        return ReadRemoteItem(name, [&item](Record& record) { record.Value(item); }) ? item : T{};
    }

    virtual void ShowPrivacySettings() = 0;

    virtual void AddDebuggerPage(std::unique_ptr<DebuggerPage> page) = 0;
    virtual void ShowDebugger() = 0;
    virtual void HideDebugger() = 0;
    virtual bool IsDebuggerShown() const = 0;

protected:
    /// False when there is no such item or it cannot be read.
    virtual bool ReadRemoteItem(std::string_view name, const Record::Visitor& read) const = 0;
};

} // namespace Publisher
