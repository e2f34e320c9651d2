/*
 * Checks the fishing game's combat tables: levels, upgrades and enemies. The first tests read the
 * shipped content and compare it with the rules the game expects of it, so editing a table can
 * make them fail. The last two write faulty files over that content and expect the loader to
 * refuse them with a RecordError.
 */
#include "engine/core/Record.h"
#include "games/fishing/enemies/EnemyTable.h"
#include "games/fishing/enemies/LevelConfig.h"
#include "games/fishing/upgrades/Upgrade.h"
#include "games/fishing/viking/PlayerViking.h"
#include "games/fishing/viking/VikingBuilder.h"
#include "support/EngineTest.h"

namespace _Fishing {
namespace {

class CombatContentTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for every test, so each one starts from freshly registered
    // content.
    CombatContentTest() { RegisterCombatContent(); }
};

TEST_F(CombatContentTest, TheLevelsGrowFromATutorialOfFourWavesToTen) {
    const std::vector<LevelConfig>& levels = LevelConfig::Levels();
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels.front().WaveCount(), 4);
    EXPECT_EQ(levels.back().WaveCount(), 10);
    for (std::size_t i = 1; i < levels.size(); ++i) {
        // Both wave count and first reward must strictly grow; at(0) throws if a level has no
        // reward at all.
        EXPECT_GT(levels[i].WaveCount(), levels[i - 1].WaveCount()) << levels[i].Name;
        EXPECT_GT(levels[i].Rewards.at(0).Amount, levels[i - 1].Rewards.at(0).Amount) << levels[i].Name;
    }
    // An index outside the list is held to the nearest end. Comparing addresses shows that the
    // list's own level is returned, not a copy.
    EXPECT_EQ(&LevelConfig::At(-2), &levels.front());
    EXPECT_EQ(&LevelConfig::At(99), &levels.back());
}

TEST_F(CombatContentTest, TheFourUpgradesRaiseTheFourVikingStatsAtRisingPrices) {
    std::vector<std::string> stats;
    for (const Upgrade& upgrade : Upgrade::All()) {
        stats.push_back(upgrade.Effect.name);
        EXPECT_EQ(upgrade.Costs.size(), 4u) << upgrade.Effect.name;
        // Sorted order lets two neighbouring prices be equal.
        EXPECT_TRUE(std::ranges::is_sorted(upgrade.Costs)) << upgrade.Effect.name;
    }
    // The order counts as well: moving an upgrade in the table breaks this comparison.
    EXPECT_EQ(stats, (std::vector<std::string>{PlayerViking::AttackDamageId, PlayerViking::AttackSpeedId,
                                               PlayerViking::LifestealId, PlayerViking::MultipleShotId}));
}

TEST_F(CombatContentTest, EveryGoblinHasItsNumbersAndOnlyTheArcherShoots) {
    // Comparing the two conditions checks both directions: the archer must shoot and no other type
    // may.
    for (const auto& [type, stats] : EnemyTable::Get().Enemies)
        EXPECT_EQ(stats.IsArcher(), type == EnemyType::GoblinArcher) << NameOf(type);
}

TEST_F(CombatContentTest, BrokenLevelsAreReportedByFileAndPlace) {
    struct Case {
        const char* Waves;
        const char* Problem;
    };
    // Each case fails at a different depth: a count of zero inside a wave, an enemy name that does
    // not exist, and a level without waves.
    for (const Case& c : {Case{R"([{"Squads": [{"Enemy": "Goblin", "Count": 0}]}])", "Waves[0]: a wave needs"},
                          {R"([{"Squads": [{"Enemy": "Goblim", "Count": 1}]}])", "Goblim"},
                          {"[]", "a level needs at least one wave"}}) {
        // Doubled braces come out of fmt as single ones, so the wave list ends up inside a plain
        // JSON object.
        WriteContent("fishing/tables/levels/01.json", fmt::format(R"({{"Name": "Bad", "Waves": {}}})", c.Waves));
        // The fixture has already registered the content, so it is registered again after the file
        // has changed.
        RegisterCombatContent();
        try {
            LevelConfig::Levels();
            // Reached just when loading did not throw, so a broken file that is accepted counts as
            // a failure.
            ADD_FAILURE() << c.Waves;
        } catch (const RecordError& error) {
            const std::string message = error.what();
            // The message must name the file as well as the problem, so that whoever edits the
            // tables can find the spot.
            EXPECT_NE(message.find("content/fishing/tables/levels/01.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.Problem), std::string::npos) << message;
        }
    }
}

TEST_F(CombatContentTest, AnUpgradeOfAStatThatNoCardCanShowIsRefused) {
    // The record is well formed; what is wrong is its stat, which is not among the four viking
    // stats listed above.
    WriteContent("fishing/tables/upgrades.json", R"({"Upgrades": [{"Effect": {"Name": "FoodMultiplier",
        "Modifiers": [{"StatId": "FoodMultiplier", "Amount": 2}]}, "Info": "Food", "Costs": [1]}]})");
    EXPECT_THROW(Upgrade::All(), RecordError);
}

} // namespace
} // namespace _Fishing
