/*
 * Starts a DruneCore on a new object and judges it mostly by the order of the lines it logs to the
 * host. The fixture registers the configuration and the consent popup before a core exists, so a
 * test puts its stored values, configuration changes and modules in place first and calls Start
 * afterwards. From there the tests move time, pause, quit or click by hand and read the log, the
 * core's getters and the time scale.
 */
#include "framework/core/DruneCore.h"

#include "engine/assets/Assets.h"
#include "engine/store/Store.h"
#include "framework/core/consent/ConsentInitializer.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

// Finalizes within its one step, so a module that waits for it can start in the same pass.
struct Module : BaseInitializer {
    Module(DruneModuleKey key, std::vector<DruneModuleKey> needs) : Key(key), Needs(std::move(needs)) {}

    DruneModuleKey ModuleKey() const override { return Key; }
    std::vector<DruneModuleKey> ModuleDependencies() const override { return Needs; }
    void InitStep() override { FinalizeInit(); }

    DruneModuleKey Key;
    std::vector<DruneModuleKey> Needs;
};

// Answers with the key itself, so the logged event shows which keys the core asked for.
struct RemoteTexts : Component, DummyRemoteConfigManager {
    std::string GetString(std::string_view key, std::string) const override { return std::string(key); }
};

PrePermissionPopup& AddPopup(SceneObject& parent) {
    RectTransform& root = parent.AddRect("Popup");
    auto& popup = root.Add<PrePermissionPopup>();
    popup._animParent = root;
    popup._noButton = root.AddRect("No").Add<Button>();
    popup._yesButton = root.AddRect("Yes").Add<Button>();
    return popup;
}

class DruneCoreTest : public EngineTest {
protected:
    DruneCoreTest() {
        // The configuration is copied when the asset is loaded, not here, so a test can still
        // change _configuration until it calls Start.
        Assets::Register<DruneAppConfiguration>(DruneAppConfiguration::AssetPath, [this] { return _configuration; });
        ConsentInitializer::RegisterTemplate(AddPopup);
    }

    static DruneCore& Start() { return NewObject().Add<DruneCore>(); }

    static void RegisterModule(DruneModuleKey key, std::vector<DruneModuleKey> needs) {
        // Captures by value, because the template is used after this call's arguments are gone.
        const Template<> source = [=](SceneObject& parent) -> Module& {
            return parent.AddChild("Module").Add<Module>(key, needs);
        };
        Assets::Register<Template<>>("Initializers/" + NameOf(key), [source] { return source; });
    }

    void ExpectLoggedInOrder(const std::vector<std::string>& beginnings) const {
        auto line = _host.Lines.begin();
        for (const std::string& beginning : beginnings) {
            // Searches on from the last match: other lines may lie between two beginnings, but one
            // that was logged too early is not found.
            line = std::find_if(line, _host.Lines.end(),
                                [&](const LogLine& it) { return it.Text.starts_with(beginning); });
            // A fatal assertion leaves only this helper, and the calling test runs on.
            ASSERT_NE(line, _host.Lines.end()) << beginning;
        }
    }

    DruneAppConfiguration _configuration;
};

TEST_F(DruneCoreTest, TheFirstStartGoesInOrderAndASecondCoreChangesNothing) {
    const DruneCore& core = Start();
    ExpectLoggedInOrder({"[GUID] New Guid created: " + core.DruneCustomID(),
                         "[CORE] Found initializer: ConsentInitializer (", "Dummy UI Manager initialized.",
                         "Dummy Analytics Manager Initialized.", "Dummy Ad Manager Initialization.",
                         "[DRUNE] Starting initialization for ConsentInitializer",
                         "[DRUNE] Finalized initialization for ConsentInitializer",
                         "[DRUNE] All modules are initialized. Module Count: 1", "[Analytics Event]: FirstSession",
                         "[Analytics Event]: NewSession:1:0", "[Drune][Core] Login at d0",
                         "[Drune][Core] Reporting d0 retention", "[Analytics Event]: retention_0"});
    // The text form of a GUID is 32 hex digits and 4 hyphens.
    EXPECT_EQ(core.DruneCustomID().size(), 36U);
    EXPECT_EQ(DruneCore::ConsentManager()->ATTStatus(), ATTResponseStatus::Incompatible);

    // Held as a Ref, which turns empty once the second core has been destroyed.
    const Ref<DruneCore> second = Start();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(core.SessionCount(), 1);
    EXPECT_EQ(CountLogged("[INTERNET]"), 1);
}

TEST_F(DruneCoreTest, ModulesWaitForTheirDependencies) {
    using Key = DruneModuleKey;
    RegisterModule(Key::AdManager, {Key::Custom});
    RegisterModule(Key::Custom, {});
    // SocialWrapper is not registered here, so IAPManager waits for good and the line about all
    // modules must not appear. AdManager is merely put off until Custom has finished.
    RegisterModule(Key::IAPManager, {Key::SocialWrapper});
    const DruneCore& core = Start();
    ExpectLoggedInOrder({"[DRUNE] Skipping module initialization AdManager. It has 1 more",
                         "[DRUNE] Finalized initialization for Custom",
                         "[DRUNE] Starting initialization for AdManager"});
    EXPECT_TRUE(core.IsModuleFinalized(Key::AdManager));
    EXPECT_FALSE(core.IsModuleFinalized(Key::IAPManager));
    EXPECT_EQ(CountLogged("All modules"), 0);
}

TEST_F(DruneCoreTest, TimeInTheBackgroundIsNotPlayed) {
    // With 100 s stored, 30 s of play report 30 and a total of 130 on pausing. The 500 s in the
    // background add nothing, and the last 5 s report 5 and 135, so the first number restarts
    // after the pause.
    Store::SetFloat("drune-sdk-session-time", 100.f);
    Start();
    Time::SkipRealTime(30.0);
    _application->SetPaused(true);
    Time::SkipRealTime(500.0);
    _application->SetPaused(false);
    Time::SkipRealTime(5.0);
    _application->Quit();
    ExpectLoggedInOrder({"[Analytics Event]: SessionTime:1:30:130", "[Analytics Event]: SessionTimeQuit:1:5:135"});
}

TEST_F(DruneCoreTest, ReachabilityIsPolledOnRealTime) {
    const DruneCore& core = Start();
    // With game time stopped, only a poll on real time can notice the change, here between 2.9 and
    // 3.1 s after it.
    Time::SetScale(0.f);
    RunFrames();
    _host.Device.IsInternetReachable = false;
    RunSeconds(2.9f);
    EXPECT_EQ(core.Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    RunSeconds(0.2f);
    EXPECT_EQ(core.Reachability(), NetworkReachability::NotReachable);
}

TEST_F(DruneCoreTest, ARealManagerReplacesItsDummy) {
    SceneObject& object = NewObject();
    // Added before the core, so that it is there to be found when the core starts.
    auto& remote = object.AddChild("Remote").Add<RemoteTexts>();
    object.Add<DruneCore>();
    EXPECT_EQ(CountLogged("abtest_start"), 0);
    remote.Initialized.Raise();
    EXPECT_EQ(CountLogged("abtest_start:FIRName:FIRVariant"), 1);
}

TEST_F(DruneCoreTest, StartsWithoutConfigurationOrAReadableFirstLogin) {
    Assets::Clear();
    // An unreadable date counts as no earlier login, so the core logs the problem and goes on with
    // day 0.
    Store::SetString("drune-first-login", "abc");
    Start();
    EXPECT_TRUE(TakeError("No app configuration is found"));
    ExpectLoggedInOrder({"[Drune][Core] Can not parse the first login date: abc", "[Drune][Core] Login at d0"});
}

TEST_F(DruneCoreTest, ThePopupSurvivesASceneChangeAndHoldsTheGameUntilAnswered) {
    _configuration.ShowPrePermissionPopup = true;
    Store::SetString(ConsentInitializer::PrePopupShowDateKey, "02/10/2026 10:00:00");
    // A scale other than 1 shows that closing the popup restores the earlier value instead of
    // setting 1.
    Time::SetScale(2.f);
    const DruneCore& core = Start();
    Scenes::Register("Next", [](SceneObject&) {});
    Scenes::Load("Next");
    // The popup is due about one second after the start, so the scene changes while it is still
    // pending and the game must not be held yet.
    RunSeconds(0.95f);
    EXPECT_EQ(Time::Scale(), 2.f);
    RunSeconds(0.1f);
    const Ref<PrePermissionPopup> popup = Scenes::Find<PrePermissionPopup>();
    EXPECT_FALSE(popup->_noButton->IsInteractable());
    RunSeconds(1.f);
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_FALSE(core.IsModuleFinalized(DruneModuleKey::ConsentInitializer));

    popup->_noButton->Click();
    RunSeconds(0.25f);
    EXPECT_FALSE(popup);
    EXPECT_EQ(Time::Scale(), 2.f);
    EXPECT_TRUE(core.IsModuleFinalized(DruneModuleKey::ConsentInitializer));
}

} // namespace

} // namespace Drune
