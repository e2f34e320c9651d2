#include "playtest/guides/RoadDuelGuide.h"
#include "tools/playtest/PlayScript.h"

#include <fmt/format.h>

// The opponent's difficulty factor follows the player's record of wins and losses once the prepared levels are played.
// A sensible player beats it at a factor of 0 and mostly loses to it at 6, over twenty seeded matches each on levels
// made from the level files. docs/balance.md holds the whole curve.
namespace Playtest {
namespace {

constexpr int Matches = 20;
/// Played past the prepared levels, so that the factor is the record.
constexpr int Played = 10;

/// Whether the sensible player wins a match against an opponent of that factor.
bool Wins(int factor, int seed) {
    const std::string script =
        fmt::format("store BuildSignature \"2.00\"\nstore GameFTUECompleted 1\nstore MainMenuFTUECompleted 1\n"
                    "store SkillTreeFTUECompleted 1\nstore WonAmount {}\nstore LostAmount {}\nstore LevelID 12\n"
                    "launch __RQ/Scenes/RQMainMenu\nautoplay matches 1 idle-meta\nexpect log \"Difficulty: {}\"\n",
                    Played + factor, Played, factor);
    const std::string seedText = std::to_string(seed);
    const Outcome outcome = PlayScript({RoadDuelGuide()}, script, {"--seed", seedText.c_str()});
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    return outcome.Output.find(" won ") != std::string::npos;
}

/// Five minutes of matches in a debug build: a measure of the content, which plays the same on every build, so
/// the slower builds leave it to the debug one.
constexpr bool IsSlowBuild() {
#if defined(__SANITIZE_ADDRESS__) || defined(__aarch64__)
    return true;
#else
    return false;
#endif
}

int WinsOver20Seeds(int factor) {
    int wins = 0;
    for (int seed = 1; seed <= Matches; ++seed)
        wins += Wins(factor, seed) ? 1 : 0;
    return wins;
}

TEST(RoadDuelBalance, ASensiblePlayerMostlyBeatsAnEvenOpponent) {
    if (IsSlowBuild())
        GTEST_SKIP() << "The debug build measures the balance.";
    EXPECT_GE(WinsOver20Seeds(0), 15);
}

TEST(RoadDuelBalance, ASensiblePlayerMostlyLosesToTheHardestOpponent) {
    if (IsSlowBuild())
        GTEST_SKIP() << "The debug build measures the balance.";
    EXPECT_LE(WinsOver20Seeds(6), 6);
}

} // namespace
} // namespace Playtest
