/*
 * Plays small made-up worlds through the playtest program and checks its exit code, output and
 * errors. PlayAgainst writes a one-wave world into a temporary content folder, puts the stored
 * values of PastTheTutorial in front of the script and hands both to PlayScript. CourseOfBattle
 * builds on it to boil a fight down to one string, so that runs can be compared by seed. The
 * Autoplay tests judge the `autoplay` command, which plays worlds by itself, with and without
 * `idle-meta`.
 */
#include "engine/core/Strings.h"
#include "playtest/guides/KitbagGuide.h"
#include "tools/playtest/PlayScript.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Playtest {
namespace {

using testing::HasSubstr;

constexpr std::string_view PastTheTutorial = R"(
    store BuildSignature "2.00"
    store QX_FTUECompleted 1
)";

/// Plays a first world whose only wave has these squads.
Outcome PlayAgainst(std::string_view squads, std::string_view script, const char* seed = "1") {
    // The text goes through fmt::format, so a brace meant for the JSON is doubled and the lone
    // `{}` takes the squads.
    constexpr std::string_view World = R"({{
        "WorldName": "Grassland", "EnvironmentType": "Grassland", "EnemyHeroSkinType": "Enemy_Regular",
        "Waves": [{{"GoldReward": 20, "Squads": [{}]}}],
        "RegularBuyConfig": [["Soldier", "Knife"], ["Pistol", "Cell"], ["Grenade"]],
        "EasyBuyConfig": [["Soldier", "Knife"]],
        "UniqueBuyConfig": [["Katana"]]}})";
    const Engine::TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "kitbag/worlds");
    std::ofstream(content.Path() / "kitbag/worlds/00.json") << fmt::format(World, squads);
    // The script enters as an argument, not as part of the format, so its own braces come through
    // untouched. The stored values stand first because `store` has to come before a launch.
    return PlayScript({KitbagGuide()}, fmt::format("{}{}", PastTheTutorial, script),
                      {"--content", content.Path().c_str(), "--seed", seed});
}

/// The castle's health at each second of a fight that it loses.
std::string CourseOfBattle(const char* seed) {
    std::string script = R"(
        launch __QX/Scenes/QXGame
        wait 1
        drag Soldier Grid/(1,2)
        wait 0.5
        drag Knife Grid/(2,2)
        tap BattleButton)";
    for (int second = 0; second < 30; ++second)
        script += "\nwait 1\ndump";
    const Outcome outcome = PlayAgainst(R"("8 x Soldier with Knife, wait 2", "4 x Soldier with Pistol")", script, seed);
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    std::string course;
    // Keeps the text from the opening quote on, since a dumped label also carries its place and
    // size. The pieces of all thirty dumps are joined in order.
    for (const std::string& line : Engine::Split(outcome.Output, "\n"))
        if (line.starts_with("label Castle/HealthBar"))
            course += line.substr(line.find('"'));
    return course;
}

TEST(Battle, RepeatsWithTheSameSeedAndOnlyThen) {
    const std::string first = CourseOfBattle("1");

    EXPECT_EQ(CourseOfBattle("1"), first);
    EXPECT_NE(CourseOfBattle("2"), first);
}

TEST(Autoplay, FailsOnAWaveInWhichNothingHappens) {
    const Outcome outcome =
        PlayAgainst(R"("1 x Scout with Knife, wait 200", "1 x Scout with Knife")", "launch\nautoplay worlds 1");

    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_THAT(outcome.Errors, HasSubstr("wave 1 of world 0 has stalled"));
    EXPECT_THAT(outcome.Errors, HasSubstr("--- dump"));
}

TEST(Autoplay, AnIdlePlayerIsStoppedByAHopelessWorld) {
    const Outcome outcome = PlayAgainst(R"("12 x Scout 3 with Sniper 3")", R"(
        launch
        autoplay worlds 1 idle-meta
        expect scene QXMainMenu)");

    // Giving up after eight defeats is no failure: the exit code is 0 and the script goes on to
    // its `expect scene`.
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    EXPECT_THAT(outcome.Output, HasSubstr("world 0 attempt 8 lost wave 1/1 seconds "));
    EXPECT_THAT(outcome.Output, testing::EndsWith("stopped at world 0 after 8 defeats\n"));
}

TEST(Autoplay, SpendsOnTalentsWeaponsAndEquipmentUnlessIdle) {
    // fmt::format turns the doubled braces into single ones and fills `{}` with nothing or
    // `idle-meta`, so the two runs differ in that word alone.
    constexpr std::string_view Script = R"(
        store QX_PlayerUpgradeToken 60
        store QX_PlayerDiamond 30
        store QX_Knife-KillCount 60
        store QX_BaseUpgradesBottomButtonUnlockOverride 1
        store QX_EquipmentFTUECompleted 1
        store DruneEquipableItemInventoryState "{{\"InventoryEntries\":[{{\"ItemConfigID\":\"Saw\",\"Amount\":3}}]}}"
        launch
        autoplay worlds 1 {}
        dump store)";
    const Outcome keen = PlayAgainst(R"("1 x Scout with Knife")", fmt::format(Script, ""));
    const Outcome idle = PlayAgainst(R"("1 x Scout with Knife")", fmt::format(Script, "idle-meta"));

    EXPECT_EQ(keen.Errors + idle.Errors, "");
    for (const char* bought : {"QX_skill-tree-purchases", "QX_Knife-LoadoutLevel = 1", R"(\"CurrentLevel\":2)",
                               R"(\"EquippedItems\":[{\"ItemConfigID\":\"Saw\",\"RarityIndex\":1})"}) {
        EXPECT_THAT(keen.Output, HasSubstr(bought));
        EXPECT_THAT(idle.Output, testing::Not(HasSubstr(bought)));
    }
}

} // namespace
} // namespace Playtest
