/*
 * Plays the publisher's side of `Services` from inside the scene, with the advert card and the
 * debugger held as scene objects. `_status` is the state that the queries share: the store's
 * status is a copy of it, and rewarded videos count as available once it is initialised. Answers
 * reach the game through callbacks, the purchase delegate and the start-up event.
 */
#pragma once

#include "engine/scene/Component.h"
#include "publisher/Services.h"
#include "publisher/local/Answers.h"
#include "publisher/local/ProductTable.h"

namespace Publisher {

/// Stands in for the publisher without a network: placeholder adverts, a store that charges nothing, reports in a
/// file. `Answers` says how it responds.
class LocalServices : public Component, public Services {
public:
    void StartUp();
    void SubscribeOnInitFinished(const Tracked* owner, ResultCallback onFinished) override;

    bool CanShowInterstitial() const override;
    void ShowInterstitial(ResultCallback onCompleted, bool ignoreConditions, const std::string& tag) override;
    // Depends on start-up alone, so it stays true between videos; there is no stock that runs out.
    bool IsRewardedVideoAvailable() const override { return _status.IsInitialized(); }
    void ShowRewardedVideo(ResultCallback onCompleted, const std::string& tag) override;

    // Returned by value: a caller that keeps the result does not see later changes and has to ask
    // again.
    StoreStatus GetStoreStatus() const override { return _status; }
    void RegisterPurchaseDelegate(Ref<PurchaseDelegate> delegate) override;
    void Purchase(const std::string& productId) override;
    // The result can be empty, so callers must test it before they read a price.
    std::optional<PriceInfo> GetPriceInfo(std::string_view productId) const override;

    void ReportGameInteractable() override;
    void ReportGameStarted(const GameStartedReport& report) override;
    void ReportGameFinished(const GameFinishedReport& report) override;
    void ReportItemTransaction(const ItemTransactionReport& report) override;
    void ReportPauseButton(bool isPaused) override;
    void ReportRewardedButtonShown(const std::string& placement) override;

    void ShowPrivacySettings() override;

    void AddDebuggerPage(std::unique_ptr<DebuggerPage> page) override;
    void ShowDebugger() override;
    void HideDebugger() override;
    // The reference is tested first because the debugger may not exist yet. One that exists but is
    // inactive counts as hidden.
    bool IsDebuggerShown() const override { return _debugger && _debugger->IsActive(); }

private:
    // Private here, so outside code reaches it only through the `Services` interface.
    bool ReadRemoteItem(std::string_view name, const Record::Visitor& read) const override;

    /// Gives the answer that no player is asked for, when its time has come.
    Routine Deliver(Answer answer, ResultCallback callback);
    void FinishStartUp(bool success);
    void TellDelegateOfStartUp();
    void ShowAdvert(bool isRewarded, bool isPossible, const std::string& tag, ResultCallback onCompleted);
    void FinishPurchase(const std::string& productId, std::optional<PurchaseFailureReason> failure);

    StoreStatus _status;
    Event<bool> _initFinished;
    Ref<PurchaseDelegate> _delegate;
    Ref<SceneObject> _advertCard;
    Ref<SceneObject> _debugger;
    // A shared pointer can take over the unique one passed to `AddDebuggerPage`, which leaves the
    // caller without ownership.
    std::vector<std::shared_ptr<DebuggerPage>> _debuggerPages;
};

} // namespace Publisher
