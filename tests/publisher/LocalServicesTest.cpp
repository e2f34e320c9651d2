/*
 * Drives the local publisher services through their own dialogs: a test asks for something, taps a
 * control under the persistent root's "Publisher" object and compares the answers. The fixture is
 * both the purchase delegate and the source of the result callbacks, so both kinds of answer land
 * in one list, in order of arrival. Comparing the whole list shows a missing, extra or swapped
 * answer.
 */
#include "publisher/Services.h"
#include "publisher/local/AdvertCard.h"
#include "publisher/local/Answers.h"
#include "publisher/local/ReportLog.h"
#include "support/EngineTest.h"

namespace Publisher {
namespace {

using Results = std::vector<bool>;

class LocalServicesTest : public EngineTest, public Tracked, public PurchaseDelegate {
protected:
    void TapOn(const std::string& path) {
        // Time passes before the search, so that a card opened by the line before has a chance to
        // come up and settle.
        RunSeconds(0.3f);
        Tap(Ref(Scenes::PersistentRoot().Find("Publisher/" + path))->Position());
    }
    ResultCallback Recorder() {
        return [this](bool result) { _results.push_back(result); };
    }

    bool OnPurchaseComplete(const ProductReceivedInfo&, PurchaseValidation) override {
        _results.push_back(true);
        return true;
    }
    void OnPurchaseFailure(PurchaseFailureReason, const ProductReceivedInfo&, const std::string&) override {
        _results.push_back(false);
    }
    void OnInitializeSuccess() override {}
    void OnInitializeFailure(InitializationFailureReason) override {}

    Results _results;
};

TEST_F(LocalServicesTest, EarlyAndLateSubscribersHearOfTheStartOnce) {
    Answers::Start = Answer::Late;
    Services::Current().SubscribeOnInitFinished(this, Recorder());
    RunSeconds(1.f);
    EXPECT_TRUE(_results.empty());
    RunSeconds(Answers::LateSeconds);
    // No frame runs between this call and the check, so a late subscriber has to be answered
    // within the call itself.
    Services::Current().SubscribeOnInitFinished(this, Recorder());
    EXPECT_EQ(_results, (Results{true, true}));
}

TEST_F(LocalServicesTest, AnAdvertStopsTheGameAndRewardsOnlyWhenWatchedToItsEnd) {
    Services::Current().ShowRewardedVideo(Recorder(), "Test");
    EXPECT_EQ(Time::Scale(), 0.f);
    TapOn("AdvertCard/Panel/Close");
    Services::Current().ShowRewardedVideo(Recorder(), "Test");
    // TapOn runs another 0.3 seconds before it looks for the button, so the tap falls past the
    // countdown's end and not on it.
    RunSeconds(AdvertCard::CountdownSeconds);
    TapOn("AdvertCard/Panel/Continue");
    EXPECT_EQ(_results, (Results{false, true}));
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(LocalServicesTest, ThePurchaseDialogAnswersOnceAndNoAdsIsRemembered) {
    Services::Current().RegisterPurchaseDelegate(this);
    Services::Current().Purchase("no_ads");
    TapOn("PurchaseDialog/Panel/Cancel");
    EXPECT_TRUE(Services::Current().CanShowInterstitial());
    Services::Current().Purchase("no_ads");
    TapOn("PurchaseDialog/Panel/Buy");
    EXPECT_EQ(_results, (Results{false, true}));
    EXPECT_FALSE(Services::Current().CanShowInterstitial());
}

TEST_F(LocalServicesTest, TheReportFileIsBoundedAndThePlayerCanSwitchItOff) {
    const std::filesystem::path file = _host.DataFolder() / ReportLog::FileName;
    // 40 reports of a sixteenth of the limit make 2.5 times the limit in text alone, so the file
    // cannot keep them all.
    for (int report = 0; report < 40; ++report)
        Services::Current().ReportRewardedButtonShown(std::string(ReportLog::MaxFileBytes / 16, 'x'));
    EXPECT_LE(file_size(file), ReportLog::MaxFileBytes);
    Services::Current().ShowPrivacySettings();
    TapOn("PrivacyScreen/Panel/KeepReports");
    Services::Current().ReportGameInteractable();
    EXPECT_FALSE(exists(file));
}

} // namespace
} // namespace Publisher
