/*
 * Drives the conveyor roads on a small board without a match manager: the order of cells, the
 * springs and portals, the timing and height of hops, claimed items, slowing and the spawn ticks.
 * A test calls Build first, then sends items by hand or lets the ticks send them. An item hops
 * from cell to cell until the first goal cell, where the goal event adds its team to _arrivals.
 * The road bonuses and active flags are static and outlive a board, so a test that builds several
 * has to reset them.
 */
#include "engine/scene/SceneObject.h"
#include "games/road_duel/RoadFixtures.h"
#include "games/road_duel/collectibles/RQRoadBonuses.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/roads/RQConveyorItemPooler.h"
#include "games/road_duel/roads/RQConveyorManager.h"
#include "games/road_duel/roads/RQGoalReaction.h"
#include "support/EngineTest.h"

namespace RQ {
namespace {

// The long interval keeps the road from sending items by itself during a test.
std::shared_ptr<RQHeroConfig> Hero(RQTheme theme) {
    auto hero = std::make_shared<RQHeroConfig>();
    hero->Theme = theme;
    hero->ItemSpawnInterval = 1000.f;
    return hero;
}

/// A board whose player road runs up column 0 through the given rows, listed in a shuffled order, and whose enemy
/// road of five cells runs up column 3.
class RoadTest : public EngineTest {
protected:
    // The position in playerRows becomes the road index, and its value is the row. Rows may leave
    // gaps, as in {0, 4, 5, 6, 7}, but must stay below the grid's 20.
    void Build(std::vector<int> playerRows, std::shared_ptr<RQHeroConfig> player = Hero(RQTheme::Medieval),
               std::shared_ptr<RQHeroConfig> enemy = Hero(RQTheme::Orc)) {
        GridData data(4, 20);
        // Added from last to first, so the road comes out right only if the manager sorts by
        // index.
        for (int i = int(playerRows.size()) - 1; i >= 0; --i)
            data.Cells.emplace_back(Road(0, playerRows[i], RQTeam::Player, i));
        for (int row = 0; row < 5; ++row)
            data.Cells.emplace_back(Road(3, row, RQTeam::Enemy, row));
        // A single free slot, to show that a cell off the roads gets no reaction.
        data.Cells.emplace_back(CellData{1, 0});
        SceneObject& root = NewObject("Match");
        _grid = Ref(root.AddChild("Grid").Add<RQGrid>());
        _grid->_cellTemplate = Template<RQCell>(BuildTestCell);
        // The grid must be ready before the manager reads its roads from it, and the themes are
        // read here because both configs are moved away further down.
        _grid->Init(std::move(data), player->Theme, enemy->Theme, false);
        _manager = Ref(root.Add<RQConveyorManager>());
        for (Ref<RQConveyorItemPooler>* pooler : {&_manager->PlayerItemPooler, &_manager->EnemyItemPooler}) {
            SceneObject& holder = root.AddChild("Pool");
            BuildTree([&holder] { holder.Add<RQConveyorItemPooler>()._itemTemplate = BuildItem; });
            *pooler = Ref(*holder.Get<RQConveyorItemPooler>());
        }
        _manager->Init(*_grid, std::move(player), std::move(enemy));
        RQGoalReaction::OnGoalReached.Subscribe(&_listener, [this](RQTeam team) { _arrivals.push_back(team); });
    }

    RQConveyorItem& Send(RQTeam team = RQTeam::Player) { return _manager->SendItem(team); }

    /// Seconds until the player's first item reaches the goal.
    float SecondsToGoal() {
        // Waits for the list to grow, so arrivals from earlier boards do not matter.
        const std::size_t before = _arrivals.size();
        float seconds = 0.f;
        // The limit ends the loop if no item arrives; the result of about 30 s then fails the
        // caller's comparison.
        while (_arrivals.size() == before && seconds < 30.f) {
            RunFrames(1);
            seconds += 1.f / 60.f;
        }
        return seconds;
    }

    int ItemsOnRoad(RQTeam team) const {
        return int(_manager->Pooler(team).Object().GetAllInChildren<RQConveyorItem>().size());
    }

    Ref<RQGrid> _grid;
    Ref<RQConveyorManager> _manager;
    Tracked _listener;
    std::vector<RQTeam> _arrivals;
};

TEST_F(RoadTest, OrdersEachRoadByIndexAndMakesItsLastFourCellsGoals) {
    Build({0, 1, 2, 3, 4, 5, 6});
    const auto& road = _manager->PlayerConveyor();
    ASSERT_EQ(road.size(), 7u);
    // Of seven cells, indices 0 to 2 stay road and 3 to 6 become goals.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(road[i]->Data->ConveyorIndex, i);
        EXPECT_EQ(road[i]->Data->Type, i < 3 ? RQCellType::Conveyor : RQCellType::Goal) << i;
        EXPECT_EQ(dynamic_cast<RQGoalReaction*>(road[i]->ReactBehaviour.get()) != nullptr, i >= 3) << i;
    }
    // The player's hero is placed by the first goal cell, the enemy's by the last cell of its
    // road.
    EXPECT_EQ(_manager->PlayerHeroPivotCell().Get(), road[3].Get());
    EXPECT_EQ(_manager->EnemyHeroPivotCell().Get(), _manager->EnemyConveyor().back().Get());
    EXPECT_TRUE(road[1]->_spring) << "a Medieval road cell bounces on its spring";
    EXPECT_EQ(_grid->GetCell(1, 0)->ReactBehaviour, nullptr);
}

TEST_F(RoadTest, EachThemeGivesItsRoadCellsTheirReaction) {
    Build({0, 1, 2, 3, 4, 5}, Hero(RQTheme::Magical), Hero(RQTheme::Orc));
    const RQCell& portal = *_manager->PlayerConveyor()[1];
    EXPECT_NE(dynamic_cast<RQDoNothingReaction*>(portal.ReactBehaviour.get()), nullptr);
    EXPECT_FALSE(portal._spring) << "Magical items pass through portals";
    const RQCell& spring = *_manager->EnemyConveyor()[0];
    ASSERT_TRUE(spring._spring);
    EXPECT_TRUE(spring._spring->Object().IsActive());
    EXPECT_EQ(spring._spring->Object().Parent()->Name(), "Orc") << "the spring of the road's own theme";
    // The test cell is built with springs, so the goal has to switch them off.
    EXPECT_FALSE(_manager->EnemyConveyor()[4]->_springVisuals->IsActiveSelf()) << "a goal cell has no spring";
}

TEST_F(RoadTest, AHopLastsByItsLengthAndTheRoadsSpeedReadAtItsStart) {
    struct Case {
        const char* name;
        std::vector<int> rows;
        RQTheme theme;
        float slow, speedUp, freeze, seconds;
    };
    // Five cells put the first goal at index 1, one hop away; six put it two hops away. A
    // neighbour hop takes 0.5 s and a gap of 4 counts as length 2, so 1 s. Bonuses divide the
    // time: 0.5 / 5 = 0.1 and 0.5 / 0.1 = 5.
    const std::vector<Case> cases{
        {"neighbour", {0, 1, 2, 3, 4}, RQTheme::Medieval, 1.f, 1.f, 1.f, 0.5f},
        {"gap of 4", {0, 4, 5, 6, 7}, RQTheme::Medieval, 1.f, 1.f, 1.f, 1.f},
        {"slowed from its second hop on", {0, 1, 2, 3, 4, 5}, RQTheme::Medieval, 0.5f, 1.f, 1.f, 0.5f + 1.f},
        {"sped up", {0, 1, 2, 3, 4}, RQTheme::Medieval, 1.f, 5.f, 1.f, 0.1f},
        {"frozen", {0, 1, 2, 3, 4}, RQTheme::Medieval, 1.f, 1.f, 0.1f, 5.f},
        {"through portals", {0, 1, 2, 3, 4, 5}, RQTheme::Magical, 1.f, 1.f, 1.f, 1.5f},
    };
    for (const Case& c : cases) {
        Build(c.rows, Hero(c.theme));
        // The bonuses are set before Send because a hop reads its speed at the start. The slow
        // comes after it, so the first hop still takes 0.5 s and only the second is stretched to 1
        // s.
        RQRoadBonuses::PlayerCurrentSpeedUpBonus = c.speedUp;
        RQRoadBonuses::PlayerCurrentFreezeBonus = c.freeze;
        Send().InflictSlow(c.slow != 1.f, c.slow);
        // The tolerance is a little over two frames of 1/60 s, the step in which the time is
        // counted.
        EXPECT_NEAR(SecondsToGoal(), c.seconds, 0.04f) << c.name;
        RQRoadBonuses::PlayerCurrentSpeedUpBonus = RQRoadBonuses::PlayerCurrentFreezeBonus = 1.f;
        // The grid's parent is the root of the whole board, so the manager and both pools go with
        // it.
        Destroy(_grid->Object().Parent()->Object());
        RunFrames(1);
    }
}

TEST_F(RoadTest, ALongerHopJumpsHigherAndLandsOnTheNextItemPoint) {
    Build({0, 4, 5, 6, 7});
    RQConveyorItem& item = Send();
    float highest = 0.f;
    // 70 frames are about 1.17 s, enough for the whole hop of 1 s and the release that ends it.
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames(1);
        // After the release the position no longer belongs to the hop.
        if (!item.IsReleased())
            highest = std::max(highest, item.Object().Position().y);
    }
    EXPECT_NEAR(highest, ItemHeight + 2.f, 0.05f) << "a hop of length 2 rises 2";
    EXPECT_EQ(_arrivals, std::vector{RQTeam::Player});
    EXPECT_TRUE(item.IsReleased());
}

TEST_F(RoadTest, TheGoalLeavesAClaimedItemToItsTowerAndPaysOnlyOncePerRun) {
    Build({0, 1, 2, 3, 4});
    RQConveyorItem& claimed = Send();
    // The hop takes 0.5 s, so the item is claimed just before it lands and would have reached the
    // goal by 0.65 s.
    RunSeconds(0.45f);
    claimed.SetIsHit(true);
    RunSeconds(0.2f);
    EXPECT_TRUE(_arrivals.empty()) << "the tower's projectile releases a claimed item";
    EXPECT_FALSE(claimed.IsReleased());

    // The ID names one run of the item and not the object, which the pool hands out again.
    const int firstRun = claimed.ID();
    EXPECT_TRUE(claimed.ReleaseRun(firstRun)) << "the claiming projectile's hit counts";
    EXPECT_FALSE(claimed.ReleaseRun(firstRun)) << "and only once";
    EXPECT_NO_THROW(claimed.Release()) << "a second release must not return the item to its pool twice";
    RQConveyorItem& reused = Send();
    EXPECT_EQ(&reused, &claimed);
    EXPECT_FALSE(reused.ReleaseRun(firstRun)) << "a late projectile leaves the item's next run alone";
    // Only the second run reaches the goal, so a single arrival also shows that the claimed run
    // was not paid.
    RunSeconds(0.6f);
    EXPECT_EQ(_arrivals, std::vector{RQTeam::Player});
}

TEST_F(RoadTest, AnItemTakenOffTheRoadLeavesItsSpringAtRest) {
    Build({0, 1, 2, 3, 4, 5});
    Transform& spring = *_manager->PlayerConveyor()[1]->_spring;
    const Vec3 rest = spring.Position();
    RQConveyorItem& item = Send();
    // The item is still in the air at 0.4 s of its 0.5 s hop, so the release interrupts the spring
    // while it moves.
    RunSeconds(0.4f);
    ASSERT_GT(spring.Position().y, rest.y) << "the spring rises as the item comes down on it";
    item.Release();
    RunSeconds(0.5f);
    EXPECT_EQ(spring.Position(), rest);
    EXPECT_EQ(spring.LocalScale(), Vec3(1.f));
}

TEST_F(RoadTest, OverlappingBouncesNeverStretchASpringBeyondItsBound) {
    Build({0, 1, 2, 3, 4, 5});
    Transform& spring = *_manager->PlayerConveyor()[1]->_spring;
    // The length of this scale is about 5.2, beyond the bound, and the next frame shortens it.
    spring.SetLocalScale(Vec3(3.f, 3.f, 3.f));
    RunFrames(1);
    EXPECT_NEAR(glm::length(spring.LocalScale()), RQCell::MaxSpringScale, 1e-5f);
    EXPECT_NEAR(spring.LocalScale().x, spring.LocalScale().z, 1e-6f) << "shortened along its own direction";
    // The length is the root of 4 + 1 + 4, which is 3, and that is still within the bound.
    spring.SetLocalScale(Vec3(2.f, 1.f, 2.f));
    RunFrames(1);
    EXPECT_EQ(spring.LocalScale(), Vec3(2.f, 1.f, 2.f)) << "a scale within the bound stays";
}

TEST_F(RoadTest, LeavingOneOfTwoSlowRangesRestoresFullSpeed) {
    Build({0, 1, 2, 3, 4});
    RQConveyorItem& item = Send();
    item.InflictSlow(true, 0.5f);
    // Slows are not counted: the latest call sets the amount, so one exit ends both. Releasing the
    // item resets it for its next run.
    item.InflictSlow(true, 0.5f);
    item.InflictSlow(false, 1.f);
    EXPECT_EQ(item.SlowAmount(), 1.f);
    item.InflictSlow(true, 0.4f);
    EXPECT_EQ(item.SlowAmount(), 0.4f);
    item.Release();
    EXPECT_EQ(item.SlowAmount(), 1.f);
}

TEST_F(RoadTest, ItemsComeFasterEveryTickAndAFrozenRoadSkipsItsTicks) {
    auto player = Hero(RQTheme::Medieval);
    player->ItemSpawnInterval = 3.f;
    // Hops this slow keep items from reaching the goal, so the count on the road equals the number
    // sent.
    player->ItemJumpDurationPerDistance = 100.f;
    Build({0, 1, 2, 3, 4}, player);
    RunSeconds(2.95f);
    EXPECT_EQ(ItemsOnRoad(RQTeam::Player), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(ItemsOnRoad(RQTeam::Player), 1) << "the first item comes after 3 s";

    RQConveyorManager::PlayerConveyorActive = false;
    // Each tick shortens the interval by 1.5 %: 3, 2.955, 2.911, then about 2.867 s. The two
    // frozen ticks fall at about 5.96 and 8.87 s, and this run ends just after them at about 8.92
    // s.
    RunSeconds(2.955f + 2.911f);
    EXPECT_EQ(ItemsOnRoad(RQTeam::Player), 1);
    RQConveyorManager::PlayerConveyorActive = true;
    // The next tick is due at about 11.73 s. This run stops at about 11.72 s, just before it, and
    // the following 0.1 s passes it. The margin is about one frame, so a change to the interval or
    // the shrink rate means working these times out again.
    RunSeconds(2.8f);
    EXPECT_EQ(ItemsOnRoad(RQTeam::Player), 1);
    RunSeconds(0.1f);
    EXPECT_EQ(ItemsOnRoad(RQTeam::Player), 2) << "the frozen ticks shrank the interval all the same";
}

} // namespace
} // namespace RQ
