/*
 * Checks the grid data model: its JSON text, the equality of cells, the road lists and the choice
 * of themed objects. A grid holds its cells as shared records, and the two road lists are meant to
 * point at the records in Cells, so a change made through one is seen through the other. JSON
 * cannot express that sharing, which is why RebuildRoadLists derives the lists from the cells
 * again after reading.
 */
#include "engine/host/ContentFolder.h"
#include "games/road_duel/grid/RQGridData.h"
#include "games/road_duel/grid/RQThemeSelector.h"
#include "support/EngineTest.h"

#include <fstream>
#include <sstream>

namespace RQ {
namespace {

CellData Road(int x, int z, RQTeam team, int index) {
    return {x, z, RQCellType::Conveyor, RQDirection::Left, team, index};
}

TEST(GridDataTest, WritesTheLevelFormatMemberByMember) {
    GridData grid(1, 2);
    grid.Cells.emplace_back(CellData{0, 0});
    grid.Cells.emplace_back(Road(0, 1, RQTeam::Enemy, 3));
    // Adds the same record to the road list; the text still writes it out in full in both places.
    grid.EnemyCellDatas.push_back(grid.Cells[1]);
    const std::string text = WriteGridJson(grid);

    // Enums are written as their numbers, so renumbering one breaks stored levels. A cell on no
    // road has the index -1.
    const std::string slot = R"({"CoordX":0,"CoordZ":0,"Type":0,"ConveyorDirection":0,"Team":0,"ConveyorIndex":-1})";
    const std::string road = R"({"CoordX":0,"CoordZ":1,"Type":10,"ConveyorDirection":10,"Team":20,"ConveyorIndex":3})";
    EXPECT_EQ(text, R"({"GridSizeX":1,"GridSizeZ":2,"Cells":[)" + slot + "," + road +
                        R"(],"PlayerCellDatas":[],"EnemyCellDatas":[)" + road + "]}");
    EXPECT_EQ(WriteGridJson(ReadGridJson(text, "level")), text);
}

TEST(GridDataTest, ReadsEveryShippedLevelBackToTheSameText) {
    const std::filesystem::path folder = RequireContentFolder() / "road_duel/GridJSONs";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        std::string stored = text.str();
        // The writer ends without a newline, whereas a stored file may have one or more.
        while (!stored.empty() && stored.back() == '\n')
            stored.pop_back();
        EXPECT_EQ(WriteGridJson(ReadGridJson(stored, entry.path().string())), stored) << entry.path();
        ++count;
    }
    // Keeps the test from passing on an empty folder, where the loop would compare nothing.
    EXPECT_GE(count, 10);
}

TEST(GridDataTest, CellsAreTheSameCellByCoordinatesAlone) {
    EXPECT_EQ((CellData{2, 3}), Road(2, 3, RQTeam::Player, 4));
    EXPECT_NE((CellData{2, 3}), (CellData{3, 2}));
    // Equal cells must have equal hashes, or hashed containers would lose them; type, team and
    // index must therefore stay out of the hash too.
    EXPECT_EQ((CellData{2, 3}.Hash()), Road(2, 3, RQTeam::Enemy, 0).Hash());
    EXPECT_EQ(ManhattanDistance(CellData{0, 0}, CellData{3, -1}), 4.f);
}

TEST(GridDataTest, RebuiltRoadListsShareTheRecordsOfCellsInRoadOrder) {
    // The cells are listed against their road order, and the player list holds a separate record
    // with a different index, which the rebuild has to discard.
    GridData grid =
        ReadGridJson(R"({"GridSizeX":4,"GridSizeZ":1,"Cells":[)"
                     R"({"CoordX":0,"CoordZ":0,"Type":10,"Team":10,"ConveyorIndex":1},)"
                     R"({"CoordX":1,"CoordZ":0,"Type":10,"Team":10,"ConveyorIndex":0},)"
                     R"({"CoordX":2,"CoordZ":0,"Type":10,"Team":0,"ConveyorIndex":0},)"
                     R"({"CoordX":3,"CoordZ":0,"Type":20,"Team":10,"ConveyorIndex":2}],)"
                     R"("PlayerCellDatas":[{"CoordX":0,"CoordZ":0,"Type":10,"Team":10,"ConveyorIndex":0}]})",
                     "level");
    grid.RebuildRoadLists();

    ASSERT_EQ(grid.PlayerCellDatas.size(), 2u);
    // Sorted by ConveyorIndex: Cells[1] has 0 and comes first, Cells[0] has 1 and follows.
    EXPECT_TRUE(grid.PlayerCellDatas[0].IsSameRecord(grid.Cells[1]));
    EXPECT_TRUE(grid.PlayerCellDatas[1].IsSameRecord(grid.Cells[0]));
    // A road cell of no team is the enemy's; a goal cell is on no road.
    ASSERT_EQ(grid.EnemyCellDatas.size(), 1u);
    EXPECT_TRUE(grid.EnemyCellDatas[0].IsSameRecord(grid.Cells[2]));

    // Written through the road list and read back through the grid, which works only while both
    // hold one record.
    grid.PlayerCellDatas[1]->ConveyorIndex = 5;
    EXPECT_EQ(grid.GetCellData(0, 0)->ConveyorIndex, 5);
    EXPECT_EQ(grid.GetCellData(4, 0), nullptr);
}

TEST(GridDataTest, ACopyHasItsOwnListsOfTheSameRecords) {
    GridData grid(2, 1);
    grid.Cells.emplace_back(CellData{0, 0});
    GridData copy = grid.Copy();
    // Adding a cell affects the copy's list alone, while the change of type reaches the original
    // through the shared record.
    copy.Cells.emplace_back(CellData{1, 0});
    copy.Cells[0]->Type = RQCellType::Tower;
    EXPECT_EQ(grid.Cells.size(), 1u);
    EXPECT_EQ(grid.Cells[0]->Type, RQCellType::Tower);
}

class ThemeSelectorTest : public EngineTest {};

TEST_F(ThemeSelectorTest, ShowsOnlyTheLooksOfTheTheme) {
    SceneObject& holder = NewObject();
    SceneObject& medieval = holder.AddChild("Medieval");
    SceneObject& pirate = holder.AddChild("Pirate");
    // Sits below the medieval object, so its own theme has to be judged apart from its parent's.
    SceneObject& hiddenPirate = medieval.AddChild("Pirate flag");
    SceneObject& plain = holder.AddChild("Plain");
    medieval.Add<RQThemeSelector>().Theme = RQTheme::Medieval;
    pirate.Add<RQThemeSelector>().Theme = RQTheme::Pirate;
    hiddenPirate.Add<RQThemeSelector>().Theme = RQTheme::Pirate;
    // Starts hidden, so the search for selectors must include inactive objects or this one could
    // never be shown again.
    pirate.SetActive(false);

    RQThemeSelector::ShowTheme(holder, RQTheme::Pirate);
    EXPECT_FALSE(medieval.IsActiveSelf());
    EXPECT_TRUE(pirate.IsActiveSelf());
    // Its own flag is on although the hidden parent keeps it from being seen.
    EXPECT_TRUE(hiddenPirate.IsActiveSelf());
    // Has no selector and is left as it was.
    EXPECT_TRUE(plain.IsActiveSelf());

    RQThemeSelector::ShowTheme(holder, RQTheme::Medieval);
    EXPECT_TRUE(medieval.IsActiveSelf());
    EXPECT_FALSE(pirate.IsActiveSelf());
    EXPECT_FALSE(hiddenPirate.IsActiveSelf());
}

} // namespace
} // namespace RQ
