#include "engine/host/ContentFolder.h"
#include "journeys/StoreDump.h"
#include "playtest/guides/RoadDuelGuide.h"
#include "tools/playtest/PlayScript.h"

#include <fmt/format.h>

#include <map>
#include <random>

// Kills the road duel at moments picked from the seed around the end of a won match, starts it again and reads the
// store: the win, the next level and the tokens are paid together, once, or not at all.
namespace Playtest {
namespace {

constexpr unsigned Seed = 20260310;
constexpr int Moments = 40;
constexpr int MostFramesAfterAStep = 40;

/// An opponent whose hero falls to the first few items, so that a player who does nothing wins.
constexpr std::string_view Setup = R"(
    store BuildSignature "2.00"
    store GameFTUECompleted 1
    store MainMenuFTUECompleted 1
    store SkillTreeFTUECompleted 1
    launch __RQ/Scenes/RQMainMenu
    tap BattleTab/PlayButton
    until scene "__RQ/Scenes/RQGame" within 8)";

/// A kill may come after any of these, and a few frames later. The opponent falls after 20 to 30 seconds.
const std::vector<std::string_view> Steps{"wait 10",
                                          "wait 8",
                                          "wait 4",
                                          "wait 2",
                                          "wait 2",
                                          "wait 2",
                                          "until sound \"Victory\" within 200",
                                          "wait 0.5",
                                          "until text \"Victory\"",
                                          "wait 1",
                                          "tap ReturnButton"};

using Store = StoreDump;

struct Moment {
    std::size_t Step;
    int Frames;
    unsigned PlaySeed;
};

Moment PickMoment(int index) {
    std::mt19937 chance(Seed);
    Moment moment{};
    for (int i = 0; i <= index; ++i)
        moment = {std::uniform_int_distribution<std::size_t>(0, Steps.size() - 1)(chance),
                  std::uniform_int_distribution(0, MostFramesAfterAStep)(chance), unsigned(chance() % 1000)};
    return moment;
}

Store KillAndRestart(const Moment& moment) {
    std::string script = fmt::format("{}\n", Setup);
    for (std::size_t step = 0; step <= moment.Step; ++step)
        script += fmt::format("{}\n", Steps[step]);
    if (moment.Frames > 0)
        script += fmt::format("wait {:.4f}\n", double(moment.Frames) / 60.0);
    script += "kill\nlaunch __RQ/Scenes/RQMainMenu\nwait 1\nquit\ndump store\n";
    const std::string content = Engine::RequireContentFolder() / "../tests/fixtures/road-duel-frail-opponent";
    const std::string seed = std::to_string(moment.PlaySeed);

    const Outcome outcome =
        PlayScript({RoadDuelGuide()}, script, {"--content", content.c_str(), "--seed", seed.c_str()});

    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    return ReadStore(outcome.Output);
}

class RoadDuelKillMoment : public testing::TestWithParam<int> {};

TEST_P(RoadDuelKillMoment, PaysTheWinTheLevelAndTheTokensTogetherOrNotAtAll) {
    const Moment moment = PickMoment(GetParam());
    RecordProperty("moment", fmt::format("after \"{}\" and {} frames", Steps[moment.Step], moment.Frames));
    const Store store = KillAndRestart(moment);
    const std::string wallet =
        store.contains("GlobalInventory:AllResources") ? store.at("GlobalInventory:AllResources") : "";
    const bool paid = IntegerOf(store, "WonAmount") == 1;
    EXPECT_EQ(IntegerOf(store, "LevelID"), paid ? 1 : 0);
    EXPECT_EQ(wallet.find(R"(\"Amount\":10)") != std::string::npos, paid) << wallet;
    EXPECT_EQ(IntegerOf(store, "LostAmount"), 0);
}

INSTANTIATE_TEST_SUITE_P(, RoadDuelKillMoment, testing::Range(0, Moments));

} // namespace
} // namespace Playtest
