/*
 * Checks the two gold purses, the passive income that fills them and the prices of towers. The
 * purses are static members of RQGoldManager, whereas the price levels sit in the LevelStat
 * objects of the hero configs. Hence two teams that share a config share its price levels, and
 * Init has to put them back to the start. Most tests build configs with Hero, hand them to Manager
 * and then add gold, run time or raise a level.
 */
#include "engine/core/Record.h"
#include "engine/store/Store.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "support/EngineTest.h"

namespace RQ {
namespace {

// Covers the three ways to price a tower: a table continued by a formula, a table alone and a
// formula alone. Attack costs 10, then 20, then 20 + 10 = 30; Slow costs 12; a Gold tower, priced
// by CoinTowerCost, starts at 8 + 0 * 4 = 8.
std::shared_ptr<RQHeroConfig> Hero(RQTheme theme, int income = 4, float interval = 2.f) {
    auto hero = std::make_shared<RQHeroConfig>();
    hero->Theme = theme;
    RQGoldConfig& gold = hero->GoldConfig;
    gold.PassiveIncome = income;
    gold.PassiveIncomeInterval = interval;
    gold.AttackTowerCost = LevelStat({{0, 10}, {1, 20}}, "lastValue + 10");
    gold.SlowTowerCost = LevelStat({{0, 12}});
    gold.CoinTowerCost = LevelStat({}, "8 + level * 4");
    return hero;
}

class GoldTest : public EngineTest {
protected:
    RQGoldManager& Manager(std::shared_ptr<RQHeroConfig> player, std::shared_ptr<RQHeroConfig> enemy) {
        RQGoldManager& manager = NewObject("Gold").Add<RQGoldManager>();
        manager.Init(std::move(player), std::move(enemy));
        return manager;
    }
};

TEST_F(GoldTest, PursesStayWithinTheirBoundsAndAlwaysAnnounceTheChange) {
    Manager(Hero(RQTheme::Medieval), Hero(RQTheme::Orc));
    std::vector<RQTeam> changes;
    // Declared after the list, so it is destroyed first and the list the callback writes to
    // outlives it.
    const Tracked listener;
    RQGoldManager::OnGoldChanged.Subscribe(&listener, [&changes](RQTeam team) { changes.push_back(team); });
    struct Case {
        RQTeam team;
        int before, added, after;
    };
    // Gold is held between 0 and 999: 995 + 10 stops at 999, and 5 - 8 stops at 0.
    for (const Case& c : {Case{RQTeam::Player, 995, 10, 999}, Case{RQTeam::Enemy, 5, -8, 0},
                          Case{RQTeam::Player, 999, 1, 999}, Case{RQTeam::Enemy, 20, -7, 13}}) {
        (c.team == RQTeam::Player ? RQGoldManager::PlayerGold : RQGoldManager::EnemyGold) = c.before;
        RQGoldManager::AddGold(c.team, c.added);
        EXPECT_EQ(RQGoldManager::Gold(c.team), c.after) << c.before << " + " << c.added;
    }
    // The third call leaves the purse at 999 and is announced all the same, so listeners cannot
    // take an event to mean that the amount differs.
    EXPECT_EQ(changes, (std::vector{RQTeam::Player, RQTeam::Enemy, RQTeam::Player, RQTeam::Enemy}));
}

TEST_F(GoldTest, StartsEachPurseFromItsHeroAndPaysEachIncomeOnItsOwnBeat) {
    auto player = Hero(RQTheme::Medieval, 4, 2.f);
    auto enemy = Hero(RQTheme::Orc, 3, 0.5f);
    enemy->GoldConfig.StartingGold = 25;
    Manager(player, enemy);
    // Only the enemy's config names a starting amount, so the player's 10 is the default.
    EXPECT_EQ(RQGoldManager::PlayerGold, 10);
    EXPECT_EQ(RQGoldManager::EnemyGold, 25);

    RunSeconds(1.9f);
    EXPECT_EQ(RQGoldManager::PlayerGold, 10) << "the interval comes before the first payment";
    // Payments at 0.5, 1.0 and 1.5 seconds make three. By 4.1 seconds the enemy has had eight, and
    // the player two, at 2 and 4 seconds.
    EXPECT_EQ(RQGoldManager::EnemyGold, 25 + 3 * 3);
    RunSeconds(2.2f);
    EXPECT_EQ(RQGoldManager::PlayerGold, 10 + 2 * 4);
    EXPECT_EQ(RQGoldManager::EnemyGold, 25 + 8 * 3);
}

TEST_F(GoldTest, TowerCostsFollowTheLevelAndOnlyThePlayerGetsTheStoredDecrease) {
    RQGoldManager& manager = Manager(Hero(RQTheme::Medieval), Hero(RQTheme::Orc));
    struct Case {
        int decrease;
        RQTowerType type;
        RQTeam team;
        int cost;
    };
    // The decrease is a percentage and the result is cut down, not rounded: 25% off 10 is 7.5 and
    // costs 7, 30% off 8 is 5.6 and costs 5. A type without a price gives -1.
    for (const Case& c :
         {Case{0, RQTowerType::Attack, RQTeam::Player, 10}, Case{25, RQTowerType::Attack, RQTeam::Player, 7},
          Case{25, RQTowerType::Attack, RQTeam::Enemy, 10}, Case{30, RQTowerType::Gold, RQTeam::Player, 5},
          Case{50, RQTowerType::Slow, RQTeam::Player, 6}, Case{0, RQTowerType::None, RQTeam::Player, -1}}) {
        // Stored after the manager was set up, so the decrease has to be read at each request for
        // a price.
        Store::SetInt(RQGoldManager::TowerCostDecreaseKey, c.decrease);
        EXPECT_EQ(manager.GetTowerCost(c.type, c.team), c.cost) << NameOf(c.type) << " at " << c.decrease << "%";
    }

    Store::SetInt(RQGoldManager::TowerCostDecreaseKey, 0);
    LevelStat* attack = nullptr;
    // The third argument receives a pointer to the config's own stat, so raising its level changes
    // the prices asked for later.
    manager.GetTowerCost(RQTowerType::Attack, RQTeam::Player, attack);
    attack->SetLevel(attack->Level() + 1);
    EXPECT_EQ(manager.GetTowerCost(RQTowerType::Attack, RQTeam::Player), 20);
    attack->SetLevel(attack->Level() + 1);
    EXPECT_EQ(manager.GetTowerCost(RQTowerType::Attack, RQTeam::Player), 30) << "past the table, the formula";
    EXPECT_EQ(manager.GetTowerCost(RQTowerType::Attack, RQTeam::Enemy), 10);
    // Starts out pointing at a real stat, so the null below proves that the call cleared it.
    LevelStat* none = attack;
    EXPECT_EQ(manager.GetTowerCost(RQTowerType::None, RQTeam::Enemy, none), -1);
    EXPECT_EQ(none, nullptr);
}

TEST_F(GoldTest, ANewMatchResetsTheCostLevelsThatASharedConfigurationRaisesForBoth) {
    auto shared = Hero(RQTheme::Medieval);
    RQGoldManager& manager = Manager(shared, shared);
    LevelStat* slow = nullptr;
    manager.GetTowerCost(RQTowerType::Slow, RQTeam::Enemy, slow);
    // Slow has a single row in its table; the second gives level 1 a price of its own. It is
    // raised through the enemy and read through the player, as both use one stat.
    slow->_levels.push_back({1, 30});
    slow->SetLevel(1);
    EXPECT_EQ(manager.GetTowerCost(RQTowerType::Slow, RQTeam::Player), 30);

    // Without this reset the raised level would carry over and the first Slow tower of the next
    // match would cost 30.
    manager.Init(shared, shared);
    EXPECT_EQ(manager.GetTowerCost(RQTowerType::Slow, RQTeam::Player), 12);
}

TEST(GoldConfigTest, ACostTableMustPriceTheFirstTower) {
    // Places the given text as the attack cost beside two valid costs, so a failure can only come
    // from the attack cost.
    const auto read = [](std::string_view attack) {
        return FromJson<RQGoldConfig>(R"({"CoinTowerCost": {"Levels": [{"Level": 0, "Value": 8}]},
            "SlowTowerCost": {"Formula": "10 + level * 5"}, "AttackTowerCost": )" +
                                          std::string(attack) + "}",
                                      "gold.json");
    };
    EXPECT_EQ(read(R"({"Levels": [{"Level": 0, "Value": 12}, {"Level": 3, "Value": 30}]})").AttackTowerCost.IntValue(),
              12);
    EXPECT_EQ(read(R"({"Formula": "12"})").SlowTowerCost.IntValue(), 10);
    // None of these gives a price at level 0: the table starts at level 1, the formula has no
    // earlier value to build on, or there is nothing at all.
    for (const char* faulty : {R"({"Levels": [{"Level": 1, "Value": 12}]})",
                               R"({"Levels": [{"Level": 1, "Value": 12}], "Formula": "lastValue + 2"})", "{}"})
        EXPECT_THROW(read(faulty), RecordError) << faulty;
}

} // namespace
} // namespace RQ
