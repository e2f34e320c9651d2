#include "playtest/guides/FishingGuide.h"
#include "tools/playtest/PlayScript.h"

#include <fmt/format.h>

#include <random>
#include <regex>

// Kills the fishing game at moments picked from the seed around the victory panel's payment, starts it again and reads
// the store: the level's tokens and the next level are both paid or neither, and never twice.
namespace Playtest {
namespace {

constexpr unsigned Seed = 20261230;
constexpr int Moments = 24;
constexpr int MostFramesAfterAStep = 40;
/// What the first level pays for all of its waves.
constexpr int LevelTokens = 40;

/// The first level played to its last wave, whose last goblin is about to fall.
constexpr std::string_view LastWave = R"(
    store BuildSignature "2.00"
    store FTUEGameCompleted 1
    launch _Fishing/Scenes/MainMenu
    tap Levels/Level1/PlayButton
    wait 1
    tap BottomPanel/PlayButton
    wait 1
    tap 270,600
    until visible "BottomPanel/PlayButton" within 60
    wait 1
    tap BottomPanel/PlayButton
    wait 1
    tap 200,600
    until visible "BottomPanel/PlayButton" within 60
    wait 1
    tap BottomPanel/PlayButton
    wait 1
    tap 300,600
    wait 6
    tap 300,600
    until visible "BottomPanel/PlayButton" within 60
    wait 1
    tap BottomPanel/PlayButton
    wait 1
    tap 250,600)";

/// A kill may come after any of these, and a few frames later: from the last kill, through the second before the
/// panel and the frame that it opens in, to the panel standing open.
const std::vector<std::string_view> Steps{"until text \":  0\" within 90",
                                          "wait 0.5",
                                          "wait 0.4",
                                          "until visible \"VictoryPanel/Panel\" within 1",
                                          "wait 0.3",
                                          "wait 1"};

struct Moment {
    std::size_t Step;
    int Frames;
};

std::vector<Moment> PickMoments() {
    std::mt19937 chance(Seed);
    std::vector<Moment> moments;
    for (int i = 0; i < Moments; ++i)
        moments.push_back({std::uniform_int_distribution<std::size_t>(0, Steps.size() - 1)(chance),
                           std::uniform_int_distribution(0, MostFramesAfterAStep)(chance)});
    return moments;
}

struct Paid {
    int Tokens = 0;
    int LastUnlockedLevel = 0;
};

/// From the lines of `dump store`.
Paid ReadStore(const std::string& output) {
    Paid paid;
    std::smatch match;
    if (std::regex_search(output, match, std::regex(R"(UpgradeToken\\",\\"Amount\\":(\d+))")))
        paid.Tokens = std::stoi(match[1]);
    if (std::regex_search(output, match, std::regex(R"(LastUnlockedLevelIndex = (\d+))")))
        paid.LastUnlockedLevel = std::stoi(match[1]);
    return paid;
}

class FishingPayment : public testing::TestWithParam<int> {};

TEST_P(FishingPayment, IsWholeOrNoneAfterAKillAndNeverTwiceAfterAnotherVisit) {
    const Moment moment = PickMoments()[std::size_t(GetParam())];
    RecordProperty("moment", fmt::format("after \"{}\" and {} frames", Steps[moment.Step], moment.Frames));
    std::string script = fmt::format("{}\n", LastWave);
    for (std::size_t step = 0; step <= moment.Step; ++step)
        script += fmt::format("{}\n", Steps[step]);
    if (moment.Frames > 0)
        script += fmt::format("wait {:.4f}\n", double(moment.Frames) / 60.0);
    // The relaunch opens the menu, and a visit of the level that is left at once pays nothing more.
    script += "kill\nlaunch _Fishing/Scenes/MainMenu\nwait 0.5\ndump store\n"
              "tap Levels/Level1/PlayButton\nwait 1\nquit\nlaunch _Fishing/Scenes/MainMenu\nquit\ndump store\n";

    const Outcome outcome = PlayScript({FishingGuide()}, script, {"--seed", "3", "--size", "540x960"});

    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Errors << outcome.Output;
    const std::size_t second = outcome.Output.rfind("BuildSignature");
    const Paid afterKill = ReadStore(outcome.Output.substr(0, second));
    const Paid afterVisit = ReadStore(outcome.Output.substr(second));
    const bool isPaid = afterKill.Tokens > 0;
    RecordProperty("paid", isPaid ? "yes" : "no");
    EXPECT_EQ(afterKill.Tokens, isPaid ? LevelTokens : 0);
    EXPECT_EQ(afterKill.LastUnlockedLevel, isPaid ? 1 : 0) << "the next level with the tokens, or neither";
    EXPECT_EQ(afterVisit.Tokens, afterKill.Tokens);
    EXPECT_EQ(afterVisit.LastUnlockedLevel, afterKill.LastUnlockedLevel);
}

INSTANTIATE_TEST_SUITE_P(, FishingPayment, testing::Range(0, Moments));

} // namespace
} // namespace Playtest
