/*
 * Checks how the computer opponent decides, by calling the static functions of RQEnemyAIController
 * without running a match. The difficulty factor depends on its arguments and also on shared
 * state, the prepared level count and the stored wins and losses, so each case sets all three.
 * Waits and costs follow from the factor alone, while the ranking of slots reads a small board
 * whose cells are compared by name.
 */
#include "engine/store/Store.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/menu/RQMainMenu.h"
#include "games/road_duel/opponent/RQEnemyAIController.h"
#include "support/EngineTest.h"

namespace RQ {
namespace {

class OpponentTest : public EngineTest {
protected:
    /// Four columns of three rows: the player's road down column 0, the enemy's down column 3, slots between.
    RQGrid& Board() {
        // Cells are added column by column, and this is the grid order that settles ties in the
        // ranking: (1,0), (1,1), (1,2), (2,0) and so on.
        GridData data(4, 3);
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 3; ++z) {
                CellData cell{.CoordX = x, .CoordZ = z};
                if (x == 0 || x == 3)
                    cell = {x, z, RQCellType::Conveyor, RQDirection::Down, x == 0 ? RQTeam::Player : RQTeam::Enemy, z};
                data.Cells.emplace_back(cell);
            }
        RQGrid& grid = NewObject("Grid").Add<RQGrid>();
        // Bare cells will do, since the ranking needs no springs or item points. Init names them
        // by their coordinates, which the expected lists rely on.
        grid._cellTemplate = [](SceneObject& parent) -> RQCell& { return parent.AddChild("Cell").Add<RQCell>(); };
        grid.Init(std::move(data), RQTheme::Medieval, RQTheme::Orc, false);
        return grid;
    }

    // Keeps the order, so comparing the result checks the ranking as well as the choice.
    static std::vector<std::string> Names(const std::vector<RQCell*>& cells) {
        std::vector<std::string> names;
        for (const RQCell* cell : cells)
            names.push_back(cell->Object().Name());
        return names;
    }
};

TEST_F(OpponentTest, TheFactorFollowsTheLevelWhilePreparedLevelsLastAndTheRecordAfter) {
    struct Case {
        int prepared, won, lost, playerDifficulty, enemyDifficulty, difficultyOverride, factor;
    };
    // With 6 won and 3 lost, nine matches are fewer than the ten prepared, and the level's
    // difficulties decide. One more loss makes ten, and the record takes over: 6 - 4 = 2, within
    // the override of 3. A lead of 5 - 2 = 3 is held down to an override of 2 or -1.
    for (const Case& c : {Case{10, 0, 0, 0, 1, 2, 1}, Case{3, 5, 2, 0, 1, 2, 2}, Case{0, 5, 2, 0, 0, -1, -1},
                          Case{10, 6, 3, 1, 0, 0, 1}, Case{10, 6, 4, 0, 0, 3, 2}}) {
        RQMainMenu::PreparedLevelCount = c.prepared;
        Store::SetInt(RQGameManager::WonAmountKey, c.won);
        Store::SetInt(RQGameManager::LostAmountKey, c.lost);
        EXPECT_EQ(
            RQEnemyAIController::ComputeDifficultyFactor(c.playerDifficulty, c.enemyDifficulty, c.difficultyOverride),
            c.factor)
            << c.prepared << " prepared, " << c.won << " won, " << c.lost << " lost";
    }
}

TEST_F(OpponentTest, AHigherFactorDecidesSoonerPaysLessAndUsesPowerUpsMoreOften) {
    const RQEnemyAIConfig config;
    struct Case {
        int f;
        Vec2 decision, powerUp;
    };
    // Each step of the factor takes one second off both ends of a wait, down to 0 and 1.5 s for
    // decisions and 5 and 20 s for power-ups. At 15 the power-up range 15 to 35 would become 0 to
    // 20 and is held at 5 to 20.
    for (const Case& c :
         {Case{0, {2.f, 4.f}, {15.f, 35.f}}, Case{2, {0.f, 2.f}, {13.f, 33.f}}, Case{3, {0.f, 1.5f}, {12.f, 32.f}},
          Case{-3, {5.f, 7.f}, {18.f, 38.f}}, Case{15, {0.f, 1.5f}, {5.f, 20.f}}}) {
        EXPECT_EQ(RQEnemyAIController::DecisionWait(config, c.f), c.decision) << "f = " << c.f;
        EXPECT_EQ(RQEnemyAIController::PowerUpWait(config, c.f), c.powerUp) << "f = " << c.f;
    }
    // Each step is worth 4 gold: 20 - 8 = 12, and a negative factor adds, 20 + 8 = 28. The 5 would
    // fall to -3 and stops at 1.
    EXPECT_EQ(RQEnemyAIController::DiscountedCost(20, 2), 12);
    EXPECT_EQ(RQEnemyAIController::DiscountedCost(5, 2), 1) << "never below 1";
    EXPECT_EQ(RQEnemyAIController::DiscountedCost(20, -2), 28);
}

TEST_F(OpponentTest, SlotsAreRankedBySideWorstFirstAndTheDraggedTowersSlotIsNeverTaken) {
    RQGrid& grid = Board();
    EXPECT_EQ(Names(RQEnemyAIController::Candidates(grid, RQTowerType::Attack, nullptr)),
              (std::vector<std::string>{"(1,0)", "(1,2)", "(1,1)"}))
        << "beside the player's road, ties in grid order";
    EXPECT_EQ(Names(RQEnemyAIController::Candidates(grid, RQTowerType::Gold, nullptr)),
              (std::vector<std::string>{"(1,0)", "(1,1)", "(1,2)", "(2,0)", "(2,2)", "(2,1)"}))
        << "beside its own road, and a gold tower takes a slot of score 0 too";
    EXPECT_EQ(Names(RQEnemyAIController::Candidates(grid, RQTowerType::Slow, grid.GetCell(1, 1))),
              (std::vector<std::string>{"(1,0)", "(1,2)"}));
}

TEST_F(OpponentTest, WithNoFreeSlotBesideThePlayersRoadOnlyGoldTowersArePlaced) {
    RQGrid& grid = Board();
    // The cell's type alone marks a slot as taken, so no tower has to be built.
    for (int z = 0; z < 3; ++z)
        grid.GetCell(1, z)->Data->Type = RQCellType::Tower;
    EXPECT_TRUE(RQEnemyAIController::Candidates(grid, RQTowerType::Attack, nullptr).empty());
    EXPECT_TRUE(RQEnemyAIController::Candidates(grid, RQTowerType::Slow, nullptr).empty());
    // Column 2 is away from the player's road, which rules it out for attack and slow towers but
    // not for gold.
    EXPECT_EQ(Names(RQEnemyAIController::Candidates(grid, RQTowerType::Gold, nullptr)),
              (std::vector<std::string>{"(2,0)", "(2,2)", "(2,1)"}));
}

} // namespace
} // namespace RQ
