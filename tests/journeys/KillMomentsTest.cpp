#include "engine/host/ContentFolder.h"
#include "journeys/StoreDump.h"
#include "playtest/guides/KitbagGuide.h"
#include "tools/playtest/PlayScript.h"

#include <fmt/format.h>

#include <map>
#include <random>

// Kills the game at moments picked from the seed around what a run pays for, starts it again, and reads the store:
// the player has what was paid for or what it cost, once, and a run that is not over can still be resumed.
namespace Playtest {
namespace {

constexpr unsigned Seed = 20261229;
constexpr int Moments = 50;
constexpr int MostFramesAfterAStep = 40;

struct Timeline {
    std::string_view Name;
    std::string_view Content;
    /// Up to the first moment.
    std::string_view Setup;
    /// A kill may come after any of these, and a few frames later.
    std::vector<std::string_view> Steps;
};

constexpr std::string_view SummonSetup = R"(
    store BuildSignature "2.00"
    store QX_FTUECompleted 1
    store QX_PlayerDiamond 30
    launch __QX/Scenes/QXGame
    wait 1
    drag Soldier Grid/(1,2)
    wait 0.5
    drag Knife Grid/(2,2)
    wait 0.5
    tap SummonButton
    wait 0.5
    expect stored QX_PlayerGold 0)";

const Timeline Summon{"Summon",
                      "bag",
                      SummonSetup,
                      {"press SummonButton", "release", "wait 0.3", "drag M4 Grid/(1,4)", "wait 0.3",
                       "tap BattleButton", "wait 2", "until sound WaveCleared", "wait 2", "wait 1",
                       "until stored QX_SaveData", "wait 1"}};

constexpr std::string_view VictorySetup = R"(
    store BuildSignature "2.00"
    store QX_FTUECompleted 1
    launch __QX/Scenes/QXGame
    wait 1
    drag Soldier Grid/(1,2)
    wait 0.5
    drag Knife Grid/(2,2)
    wait 0.5
    tap BattleButton
    until stored QX_SaveData
    wait 1.5
    tap BattleButton)";

const Timeline Victory{"Victory",
                       "run",
                       VictorySetup,
                       {"wait 1", "until text \"VICTORY!\"", "wait 0.5", "press ClaimButton", "release",
                        "until text \"NEW WEAPONS!\"", "wait 1"}};

/// With an advert that answers 8 s late.
const Timeline TripledVictory{"TripledVictory",
                              "run",
                              VictorySetup,
                              {"wait 1", "until text \"VICTORY!\"", "wait 0.5", "press MultiplyButton", "release",
                               "wait 3", "wait 3", "wait 1.5", "until text \"NEW WEAPONS!\"", "wait 1"}};

constexpr std::string_view DefeatSetup = R"(
    store BuildSignature "2.00"
    store QX_FTUECompleted 1
    store QX_CurrentWorldIndex 2
    launch __QX/Scenes/QXGame
    wait 1
    drag Soldier Grid/(1,2)
    wait 0.5
    drag Knife Grid/(2,2)
    wait 0.5
    tap BattleButton
    until text "WAVE 2/6"
    wait 4
    tap BattleButton
    until text "WAVE 3/6"
    wait 4
    tap BattleButton
    until text "WAVE 4/6"
    wait 4
    tap BattleButton)";

const Timeline Defeat{"Defeat",
                      "run",
                      DefeatSetup,
                      {"wait 1", "until text \"CASTLE DOWN!\"", "wait 0.5", "wait 2", "press DeclineButton", "release",
                       "wait 0.5", "press ClaimButton", "release", "wait 0.5"}};

using Store = StoreDump;

bool Holds(const Store& store, const std::string& key) {
    return store.contains(key);
}

/// The saved run, with its quotes unescaped.
std::string SavedRun(const Store& store) {
    std::string run = store.contains("QX_SaveData") ? store.at("QX_SaveData") : "";
    std::erase(run, '\\');
    return run;
}

struct Moment {
    std::size_t Step;
    int Frames;
    unsigned PlaySeed;
};

std::vector<Moment> PickMoments(const Timeline& timeline) {
    std::mt19937 chance(Seed);
    std::vector<Moment> moments;
    for (int i = 0; i < Moments; ++i)
        moments.push_back({std::uniform_int_distribution<std::size_t>(0, timeline.Steps.size() - 1)(chance),
                           std::uniform_int_distribution(0, MostFramesAfterAStep)(chance), unsigned(chance() % 1000)});
    return moments;
}

Store KillAndRestart(const Timeline& timeline, const Moment& moment, std::string_view adverts) {
    std::string script = fmt::format("services advert {}\n{}\n", adverts, timeline.Setup);
    for (std::size_t step = 0; step <= moment.Step; ++step)
        script += fmt::format("{}\n", timeline.Steps[step]);
    if (moment.Frames > 0)
        script += fmt::format("wait {:.4f}\n", double(moment.Frames) / 60.0);
    script += "kill\nservices advert ok\nlaunch\nuntil scene QXMainMenu within 10\nquit\ndump store\n";
    const std::string content = Engine::RequireContentFolder() / "../tests/fixtures" / timeline.Content;
    const std::string seed = std::to_string(moment.PlaySeed);

    const Outcome outcome = PlayScript({KitbagGuide()}, script, {"--content", content.c_str(), "--seed", seed.c_str()});

    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    return ReadStore(outcome.Output);
}

class KillMoment : public testing::TestWithParam<int> {
protected:
    Moment Picked(const Timeline& timeline) const {
        const Moment moment = PickMoments(timeline)[std::size_t(GetParam())];
        RecordProperty("moment", fmt::format("{}: after \"{}\" and {} frames", timeline.Name,
                                             timeline.Steps[moment.Step], moment.Frames));
        return moment;
    }
};

// Diamonds that bought pieces on the board come back unless a save holds the pieces.
TEST_P(KillMoment, LeavesTheDiamondsOfASummonOrItsPieces) {
    const Store store = KillAndRestart(Summon, Picked(Summon), "ok");
    const bool kept = SavedRun(store).find(R"("Name":201)") != std::string::npos;
    EXPECT_EQ(IntegerOf(store, "QX_PlayerDiamond"), kept ? 20 : 30) << SavedRun(store);
    EXPECT_FALSE(Holds(store, "QX_DiamondsSpentSinceSave"));
}

// The rewards of a won world are paid once, tripled only if the advert was seen, and never lost to a late advert.
TEST_P(KillMoment, PaysTheRewardsOfAVictoryOnce) {
    const bool tripled = GetParam() % 2 == 1;
    const Timeline& timeline = tripled ? TripledVictory : Victory;
    const Store store = KillAndRestart(timeline, Picked(timeline), tripled ? "late" : "ok");
    const int diamonds = IntegerOf(store, "QX_PlayerDiamond");
    const int tokens = IntegerOf(store, "QX_PlayerUpgradeToken");
    if (IntegerOf(store, "QX_StrollCleared") == 1) {
        EXPECT_TRUE((diamonds == 20 && tokens == 7) || (diamonds == 60 && tokens == 21)) << diamonds << ", " << tokens;
        EXPECT_FALSE(Holds(store, "QX_SaveData"));
    } else {
        EXPECT_EQ(diamonds, 0);
        EXPECT_NE(SavedRun(store).find(R"("CurrentWaveIndex":1)"), std::string::npos) << SavedRun(store);
    }
    EXPECT_FALSE(Holds(store, "QX_PromisedEndRewards"));
}

// While the revive is offered the run goes on: a kill resumes it. Once declined, its share of the rewards is paid once.
TEST_P(KillMoment, ResumesARunThatCouldBeRevivedAndPaysADefeatOnce) {
    const Store store = KillAndRestart(Defeat, Picked(Defeat), "ok");
    const int diamonds = IntegerOf(store, "QX_PlayerDiamond");
    if (IntegerOf(store, "QX_LateAmbushWasLost") == 1) {
        EXPECT_EQ(diamonds, 10);
        EXPECT_EQ(IntegerOf(store, "QX_PlayerUpgradeToken"), 4);
        EXPECT_FALSE(Holds(store, "QX_SaveData"));
    } else {
        EXPECT_EQ(diamonds, 0);
        EXPECT_NE(SavedRun(store).find(R"("CurrentWaveIndex":3)"), std::string::npos) << SavedRun(store);
    }
    EXPECT_FALSE(Holds(store, "QX_PromisedEndRewards"));
}

INSTANTIATE_TEST_SUITE_P(, KillMoment, testing::Range(0, Moments));

} // namespace
} // namespace Playtest
