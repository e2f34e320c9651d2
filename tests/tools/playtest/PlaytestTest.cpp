/*
 * Runs scripts against the sample game and checks what playtest does with each command. Play hands
 * a script to PlayScript with the sample game as its guide; OutputOfPassing adds the demand that
 * the script succeeds and returns what it printed. Most of the checking is done by `expect` and
 * `until` lines inside the scripts, and the C++ side looks at dumps, error messages and the sizes
 * of screenshots. Scripts that run at several screen sizes are format strings, with the size put
 * into the names of their screenshots.
 */
#include "engine/host/TemporaryFolder.h"
#include "sample_game/SampleGame.h"
#include "tools/playtest/PlayScript.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <iostream>

namespace Playtest {
namespace {

using testing::HasSubstr;
using testing::Not;

Outcome Play(std::string_view script, std::vector<const char*> arguments = {}) {
    return PlayScript({{.Game = Sample::Game(), .ScenePrefixes = {"Sample/"}}}, script, std::move(arguments));
}

std::string OutputOfPassing(std::string_view script, std::vector<const char*> arguments = {}) {
    // EXPECT does not end the test, so a failed script shows its errors here and its output is
    // still returned to the caller.
    const Outcome outcome = Play(script, std::move(arguments));
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    return outcome.Output;
}

TEST(Playtest, DrivesTheUiByTouchAndKeys) {
    // The dump is taken before the list is dragged, which is why it must not contain \"Row 9\".
    // The two drags start on rows and yet may log no click; only the tap afterwards does. A `#`
    // inside quotes is typed as text, while one outside them starts a comment.
    const std::string dump = OutputOfPassing(R"(
        launch                      # the game's own first scene
        expect scene "Sample/Showcase"
        expect text "with all this"
        tap text "Play"
        expect log "clicked Play"
        tap Canvas/Field
        type "a \"b\" # c"
        key Return
        expect log "typed a \"b\" # c"
        expect no visible "Row 9"
        dump
        drag "Content/Row 3" Heading
        drag List Heading
        until visible "Row 9" within 2
        expect no log "clicked Row"
        wait 1
        tap 100,570
        expect log "clicked Row 9"
        shot showcase.png)");

    EXPECT_THAT(dump, HasSubstr("button Canvas/Play [25,830 150x60]\n"));
    EXPECT_THAT(dump, HasSubstr("label Canvas/Play/Caption [30,835 140x50] \"Play\"\n"));
    EXPECT_THAT(dump, Not(HasSubstr("Row 9")));
    // file_size throws if the screenshot was not written, and the lower bound catches a picture
    // with next to nothing drawn in it.
    EXPECT_GT(std::filesystem::file_size("showcase.png"), 20'000u);
}

TEST(Playtest, TheWidgetKitAnswersTheFingerAtEverySize) {
    // `{0}` is numbered because the size appears in two file names. The drag that starts on Card9
    // must scroll without clicking it, and the last tap closes the popup without a button being
    // named.
    constexpr std::string_view Journey = R"(
        launch Sample/Gallery
        tap Small/Off
        expect no log "clicked Off"
        tap Music
        expect log "music false"
        tap ShopTab
        expect log "clicked ShopTab"
        tap Name
        type "Kit"
        expect no text "Your name"
        tap Card1
        expect log "clicked Card1"
        wait 0.5
        shot gallery-{0}.png
        drag Card9 Summon
        until visible "Card20" within 2
        expect no log "clicked Card9"
        tap Large/Battle
        wait 0.5
        shot popup-{0}.png
        tap Gift
        expect text "REWARD"
        tap CloseButton
        expect no text "REWARD"
        tap Large/Battle
        tap 30,30                   # on the dimmer, over a tab
        expect no text "REWARD")";
    for (const char* size : {"540x960", "540x1200", "768x1024"})
        OutputOfPassing(fmt::format(Journey, size), {"--size", size});
}

// Ten tokens buy the first two entries, 3 and 4, and leave too few for the third, whose button then greys out.
TEST(Playtest, TheSkillTreeSellsItsEntriesInOrderByTouch) {
    // The purchases leave 10 - 3 - 4 = 3 tokens, the amount expected in the store. The level
    // starts at 1, so two purchases make it 3, and the third tap must leave it there. The second
    // launch shows that the level outlives a quit. Braces of the JSON are doubled for fmt::format.
    constexpr std::string_view Journey = R"(
        store "GlobalInventory:AllResources" "[{{"ResourceConfigID":"UpgradeToken","Amount":10}}]"
        launch Sample/Gallery
        tap TalentsTab
        wait 0.5
        expect text "LEVEL"
        shot tree-{0}.png
        tap UpgradeButton
        wait 1
        tap UpgradeButton
        wait 1
        expect stored PlayerSkillLevel 3
        expect stored GalleryUpgrade2 2
        expect log "SkillTreeUpgradePurchase:3:0:Minor"
        expect sound "MinorUpgrade"
        expect stored "GlobalInventory:AllResources" "[{{"ResourceConfigID":"UpgradeToken","Amount":3}}]"
        shot tree-bought-{0}.png
        tap UpgradeButton
        wait 1
        expect stored PlayerSkillLevel 3
        tap CloseButton
        expect no text "LEVEL"
        quit
        launch Sample/Gallery
        tap TalentsTab
        wait 0.5
        expect stored PlayerSkillLevel 3)";
    for (const char* size : {"540x960", "540x1200", "768x1024"})
        OutputOfPassing(fmt::format(Journey, size), {"--size", size});
}

TEST(Playtest, ADraggedPieceLandsWithItsPivotOnTheTarget) {
    // While the finger is down, the stored place stays that of the first drag; it changes on
    // `release`, not on `move`.
    OutputOfPassing(R"(
        launch Sample/Board
        drag Piece Cell
        expect stored Dropped "5.0 8.0"
        press 410,640
        move 290,520
        expect stored Dropped "5.0 8.0"
        release
        expect stored Dropped "1.0 2.0")");
}

TEST(Playtest, TheDeviceOutlivesLaunchesAndItsClockKeepsRunning) {
    // Both `wait` and `background` move the device's clock: 23:00 plus 60 s and 120 s gives 23:03.
    // Adding 65 minutes gives 00:08 on the 11th, and a day and two hours more gives 02:08 on the
    // 12th. A `kill` skips the game's orderly end, so QuitInOrder appears only after `quit`.
    // Sounds and log start empty with the second launch, while stored values stay.
    OutputOfPassing(R"(
        clock 2026-03-10T23:00:00-02:30
        language de
        launch Sample/Board
        wait 60
        background 120
        expect log "paused: false"
        key S
        key T
        expect log "2026-03-10 23:03 in DE"
        kill
        expect sound "Beep"
        expect no stored QuitInOrder
        clock +65m
        launch "Sample/Board"
        expect no sound "Beep"
        expect no log "paused"
        clock +1d2h
        key T
        expect log "2026-03-12 02:08 in DE"
        quit
        expect log "goodbye"
        expect stored QuitInOrder 1
        expect stored Launches 2)");
}

TEST(Playtest, StoredValuesKeepTheirTypesAndTheDataFolderIsKept) {
    const Engine::TemporaryFolder data;
    // This run never launches the game, so the values must reach the data folder without it. The
    // Launches entry in the later dump comes from the second run alone.
    OutputOfPassing(R"(
        store Count -3
        store Speed 2.0
        store Version "2.00"
        store "Saved run" "{"a":1}")",
                    {"--data", data.Path().c_str()});

    // Numbers compare by value, so 2 matches the stored 2.0, but the text \"2.00\" does not match
    // the number 2.00. The dump keeps the types apart by its quotes and lists the keys in
    // alphabetical order.
    EXPECT_EQ(OutputOfPassing(R"(
        launch
        expect stored Speed 2
        expect no stored Version 2.00
        expect no stored Count 3
        dump store)",
                              {"--data", data.Path().c_str()}),
              "Count = -3\nLaunches = 1\nSaved run = \"{\\\"a\\\":1}\"\nSpeed = 2.0\nVersion = \"2.00\"\n");
}

TEST(Playtest, TheMonkeyReachesButtonsAndRepeatsWithItsSeed) {
    // The `expect log` line makes sure that the monkey hit at least one button; otherwise two logs
    // without clicks could agree and prove little.
    const char* script = "launch\nmonkey 30\nexpect log \"clicked \"\ndump log";
    const std::string log = OutputOfPassing(script, {"--seed", "4"});
    EXPECT_EQ(OutputOfPassing(script, {"--seed", "4"}), log);
    EXPECT_NE(OutputOfPassing(script, {"--seed", "5"}), log);
}

TEST(Playtest, AnErrorThatTheScriptNamesIsForgiven) {
    // The same key fails a script in the table of failures below, where no `expect log` names the
    // error.
    OutputOfPassing("launch Sample/Board\nkey E\nwait 1\nexpect log \"fuse blew\"");
}

TEST(Playtest, AFailureNamesItsLineAndWhatWasSeen) {
    // Each pair holds a script line that must fail and a part of the message it must cause.
    // Several messages have to show what was found instead, such as the real scene name or the
    // stored count.
    const std::pair<std::string, const char*> cases[] = {
        {"expect scene \"Board/Sample\"", "\"Sample/Board\""},
        {"expect no scene \"Sample/Board\"", "\"Sample/Board\""},
        {"expect stored Launches 5", "Launches = 1"},
        {"expect report \"anything\"", "reports: none"},
        {"until log \"never\" within 0.5", "gave up after 0.5 s"},
        {"until visible \"Hidden\"", "gave up after 60 s"},
        {"tap iece", "no object's path ends with \"iece\""},
        {"tap Hidden", "is hidden"},
        {"tap Far", "off screen"},
        {"tap 540,10", "off screen"},
        {"tap text \"Play\"", "no visible label"},
        {"key E", "the fuse blew"},
        {"key C", "crashed"},
        {"launch Nowhere", "Nowhere"},
        {"store Gold 1", "before a launch"},
        {"dance", "unknown command"},
        {"wait soon", "not a number"},
        {"wait 1 2", "unexpected words"},
        {"expect log \"open", "closing quote"},
        {"clock tomorrow", "neither a time"},
    };
    for (const auto& [line, message] : cases) {
        // The failing line is the third because the comment line counts too. Nothing may come out
        // of the `dump store` after it, which proves that the script stops at its first failure.
        const Outcome outcome = Play("launch Sample/Board\n# comment\n" + line + "\ndump store");
        EXPECT_EQ(outcome.ExitCode, 1) << line;
        EXPECT_THAT(outcome.Errors, HasSubstr("test.playtest:3: " + line));
        EXPECT_THAT(outcome.Errors, HasSubstr(message));
        EXPECT_EQ(outcome.Output, "") << line;
    }
    EXPECT_THAT(Play("launch\nexpect text \"Quit\"").Errors, HasSubstr("button Canvas/Play"));
    EXPECT_THAT(Play("wait 1").Errors, HasSubstr("no game is running"));
    EXPECT_EQ(Play("launch", {"--size", "540"}).ExitCode, 1);
}

TEST(Playtest, PlaysTheFeedbackSceneAtTwoSizes) {
    // The hit takes 400 from 1250, and the 850 left is written without the K. The waits are short
    // because the texts and the flying icon are there for a moment only: the picture has to be
    // taken before they go.
    constexpr auto script = R"(
        launch Sample/Feedback
        wait 0.55
        expect text "1.25K/1.25K"
        expect visible "Hit/TutorialHand"
        shot feedback-{0}-idle.png
        tap Hit
        wait 0.05
        expect text "850/1.25K"
        expect text "-400"
        expect no visible "TutorialHand"
        shot feedback-{0}-hit.png
        tap Collect
        wait 0.7
        tap Heal
        wait 0.1
        expect visible "FlyingIcon"
        shot feedback-{0}-reward.png
        until log "collected" within 1
        until no visible "FlyingIcon" within 0.5
        until no text "Healed" within 1.3)";
    for (const char* size : {"540x960", "768x1024"})
        OutputOfPassing(fmt::format(script, size), {"--size", size});
}

TEST(Playtest, PlaysTheWorldIn3DAtTwoSizes) {
    constexpr auto script = R"(
        launch Sample/World3D
        wait 1.7
        expect visible "BoardCamera"
        shot world3d-{0}.png
        stopwatch drawn
        wait 2
        stopwatch
        wait 0.5
        expect text "-25")";
    for (const char* size : {"540x960", "768x1024"}) {
        const std::string output = OutputOfPassing(fmt::format(script, size), {"--size", size});
        EXPECT_GT(std::filesystem::file_size(fmt::format("world3d-{}.png", size)), 50'000u);
        // OutputOfPassing has captured what the program printed, so it is printed again to bring
        // the stopwatch's lines into the test's own output.
        std::cout << output;
    }
}

TEST(Playtest, TapsThePowerUpInTheWorldAndSeesTheTowerCountItemsPassing) {
    constexpr auto script = R"(
        launch Sample/World3D
        wait 1.7
        tap gem
        expect log "power-up taken"
        expect text "+5"
        shot world3d-tap-{0}.png
        tap gem
        tap gem right
        wheel 2 gem
        until text "2 passed" within 8
        shot world3d-range-{0}.png)";
    for (const char* size : {"540x960", "768x1024"}) {
        // The dump is added after formatting, since it needs no size. Equal first and last
        // positions mean a single entry; an entry that is missing altogether has already failed
        // the script's `expect log`.
        const std::string log = OutputOfPassing(fmt::format(script, size) + "\ndump log", {"--size", size});
        EXPECT_EQ(log.find("power-up taken"), log.rfind("power-up taken")) << "taken once, and not by the right button";
    }
}

} // namespace
} // namespace Playtest
