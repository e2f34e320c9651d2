/*
 * Checks the rules a level must meet to be played, and the text that reports each breach.
 * PlayableLevel builds a grid without a fault, and each case damages a new copy in one way and
 * looks for the expected message. The numbers in the messages are places in Cells, so they depend
 * on the order in which the grid is filled. The folder check at the end runs the same rules over
 * files and logs each fault behind its file name.
 */
#include "games/road_duel/grid/RQGridValidator.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numeric>

namespace RQ {
namespace {

/// 6 x 12: each road runs four cells along its edge row into its hero's block, the enemy's mirroring the player's.
GridData PlayableLevel() {
    // Both sizes are the smallest allowed, so one column less is already a fault.
    GridData grid(6, 12);
    // Column by column, which At relies on: cell (x, z) is found at x * 12 + z.
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 12; ++z)
            grid.Cells.emplace_back(CellData{x, z});
    // The position in this list is the road index. The last four, indices 3 to 6, form the 2 x 2
    // goal block. The player's hero stands on index 3 at (3, 1), and the enemy's on index 6 at (3,
    // 9), mirrored from (3, 2); both are the block's low corner.
    const std::vector<Vec2i> player = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {3, 2}};
    for (int index = 0; index < int(player.size()); ++index) {
        for (const auto& [team, z] :
             {std::pair(RQTeam::Player, player[index].y), {RQTeam::Enemy, 11 - player[index].y}}) {
            CellData& cell = *grid.GetCellData(player[index].x, z);
            cell.Type = RQCellType::Conveyor;
            cell.Team = team;
            cell.ConveyorIndex = index;
        }
    }
    grid.RebuildRoadLists();
    return grid;
}

// Joins the faults into one text, so an empty text means no fault and a case can look for its
// message among several.
std::string Faults(const GridData& grid) {
    const std::vector<std::string> faults = FindGridFaults(grid);
    return std::accumulate(faults.begin(), faults.end(), std::string(),
                           [](std::string all, const std::string& fault) { return all + fault + "\n"; });
}

/// The place of (x, z) in `Cells`.
constexpr int At(int x, int z) {
    // For example, (4, 2) lies at 4 * 12 + 2 = 50.
    return x * 12 + z;
}

TEST(GridValidatorTest, APlayableLevelHasNoFault) {
    EXPECT_EQ(Faults(PlayableLevel()), "");
}

TEST(GridValidatorTest, NamesThePlaceOfEachFault) {
    // Fault is only a part of the expected text, since one piece of damage may cause further
    // faults.
    struct Case {
        const char* Name;
        std::function<void(GridData&)> Break;
        const char* Fault;
    };
    // Finds the cell by its place in the list and not by its coordinates.
    const auto cell = [](GridData& grid, int x, int z) -> CellData& { return *grid.Cells[At(x, z)]; };
    const Case cases[] = {
        {"too narrow", [](GridData& grid) { grid.GridSizeX = 5; }, "GridSizeX: 5 is not from 6 to 10"},
        {"too tall", [](GridData& grid) { grid.GridSizeZ = 21; }, "GridSizeZ: 21 is not from 12 to 20"},
        {"missing", [](GridData& grid) { grid.Cells.erase(grid.Cells.begin() + 5); }, "Cells: (0, 5) is missing"},
        {"twice",
         [](GridData& grid) {
             // The grid has 72 cells, at 0 to 71, so the extra one lands at 72 and repeats the
             // cell at 3.
             grid.Cells.emplace_back(CellData{0, 3});
         },
         "Cells[72]: (0, 3) is listed already, as Cells[3]"},
        {"outside", [&](GridData& grid) { cell(grid, 0, 5).CoordZ = 12; }, "Cells[5]: (0, 12) lies outside"},
        {"goal", [&](GridData& grid) { cell(grid, 4, 2).Type = RQCellType::Goal; },
         "Cells[50].Type: 20 (Goal) joins no road"},
        {"tower", [&](GridData& grid) { cell(grid, 5, 5).Type = RQCellType::Tower; }, "Cells[65].Type: 30 (Tower)"},
        {"slot of a team", [&](GridData& grid) { cell(grid, 5, 5).Team = RQTeam::Enemy; },
         "Cells[65].Team: an empty slot belongs to no team"},
        {"slot with an index", [&](GridData& grid) { cell(grid, 5, 5).ConveyorIndex = 0; },
         "Cells[65].ConveyorIndex: an empty slot"},
        {"road of no team", [&](GridData& grid) { cell(grid, 0, 10).Team = RQTeam::None; },
         "Cells[10].Team: a road cell needs"},
        {"short road",
         [&](GridData& grid) {
             // Row 10 is the enemy's mirrored row 1. Clearing three of its seven road cells leaves
             // four, one too few.
             for (int x : {0, 1, 2})
                 cell(grid, x, 10) = CellData{x, 10};
         },
         "the Enemy road has 4 cells and needs at least 5"},
        {"index past the end", [&](GridData& grid) { cell(grid, 3, 2).ConveyorIndex = 7; },
         "Cells[38].ConveyorIndex: 7 is not from 0 to 6, the Player road's last"},
        {"index twice", [&](GridData& grid) { cell(grid, 2, 1).ConveyorIndex = 1; },
         "Cells[25].ConveyorIndex: 1 is the Player road's already, at Cells[13]"},
        {"no block", [&](GridData& grid) { std::swap(cell(grid, 2, 1).ConveyorIndex, cell(grid, 3, 2).ConveyorIndex); },
         "Cells[37]: the Player road's last 4 cells, from index 3, are no 2 x 2 block"},
        {"player's hero off the low corner",
         [&](GridData& grid) { std::swap(cell(grid, 3, 1).ConveyorIndex, cell(grid, 4, 2).ConveyorIndex); },
         "Cells[50]: the Player hero stands on road index 3 at (4, 2), which must be the goal block's low corner (3, "
         "1)"},
        {"enemy's hero off the low corner",
         [&](GridData& grid) { std::swap(cell(grid, 3, 9).ConveyorIndex, cell(grid, 4, 9).ConveyorIndex); },
         "Cells[57]: the Enemy hero stands on road index 6 at (4, 9)"},
        {"no slot beside a road",
         [&](GridData& grid) {
             // Fills the free cells of rows 0 to 2. Row 3 stays empty, and its slots at (3, 3) and
             // (4, 3) touch the goal block, so touching only that side of the block does not count
             // as lying beside the road.
             for (int x = 0; x < 6; ++x)
                 for (int z : {0, 1, 2})
                     if (!cell(grid, x, z).IsRoad())
                         cell(grid, x, z).Type = RQCellType::Tower;
         },
         "no empty slot lies beside the Player road"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, because the damage would otherwise add up.
        GridData grid = PlayableLevel();
        c.Break(grid);
        EXPECT_THAT(Faults(grid), testing::HasSubstr(c.Fault)) << c.Name;
    }
}

TEST(GridValidatorTest, TheSubstituteEnemyIsOfAnotherHeroTheme) {
    EXPECT_TRUE(FindEnemyHeroFaults(RQTheme::Medieval, RQTheme::Orc).empty());
    // Each pair breaks the rule once: the same theme twice, Debug as the intended enemy, and None
    // as the substitute.
    for (const auto& [intended, substitute] :
         {std::pair(RQTheme::Toy, RQTheme::Toy), {RQTheme::Debug, RQTheme::Toy}, {RQTheme::Pirate, RQTheme::None}})
        EXPECT_EQ(FindEnemyHeroFaults(intended, substitute).size(), 1u) << NameOf(intended) << NameOf(substitute);
}

class GridFolderCheckTest : public EngineTest {};

TEST_F(GridFolderCheckTest, LogsEachFaultAfterTheFileItIsIn) {
    const std::filesystem::path folder = _folder / "GridJSONs";
    std::filesystem::create_directories(folder);
    // The result counts level files, not faults, so an empty folder gives 0 and an error in the
    // log.
    EXPECT_EQ(CheckGridFolder(folder, "levels"), 0);
    EXPECT_TRUE(TakeError("levels: holds no level file"));

    GridData grid = PlayableLevel();
    std::ofstream(folder / "level01.json") << WriteGridJson(grid);
    // Cell (3, 2) had index 6, so the road shrinks to six cells. Its last four now begin at index
    // 2, on (2, 1) or Cells[25], and no longer form a block, hence the second fault expected
    // below.
    grid.Cells[At(3, 2)]->Type = RQCellType::Goal;
    std::ofstream(folder / "level02.json") << WriteGridJson(grid);
    std::string unknownType = WriteGridJson(PlayableLevel());
    // The inner search stops at the first cell of row 5, which is Cells[5]; the outer one takes
    // the next type after it. The 8 is the length of the replaced text.
    unknownType.replace(unknownType.find(R"("Type":0)", unknownType.find(R"("CoordZ":5)")), 8, R"("Type":25)");
    std::ofstream(folder / "level03.json") << unknownType;

    // All three files are counted, including the one whose type cannot be read: a bad file must
    // not end the check.
    EXPECT_EQ(CheckGridFolder(folder, "levels"), 3);
    EXPECT_TRUE(TakeError("levels/level02.json: Cells[38].Type: 20 (Goal) joins no road"));
    EXPECT_TRUE(TakeError("levels/level02.json: Cells[25]: the Player road's last 4 cells"));
    EXPECT_TRUE(TakeError("levels/level03.json: Cells[5].Type: unknown RQCellType 25"));
    // The level without a fault must not appear in the log at all.
    EXPECT_EQ(CountLogged("level01.json"), 0);
}

} // namespace
} // namespace RQ
