/*
 * Checks how level files are named, read and written. A name is tested before it becomes a path,
 * and reading refuses text from which no grid can be built, with the file named in the message.
 * Writing and reading back yields road lists rebuilt from the cells, whatever order they were
 * saved in. The reader's limits are wider than those of a playable level: a grid of 2 x 1 is
 * accepted here.
 */
#include "engine/host/TemporaryFolder.h"
#include "games/road_duel/grid/RQGridFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace RQ {
namespace {

TEST(GridFilesTest, RefusesNamesThatLeaveTheLevelsFolder) {
    for (const char* name : {"level01", "NewLevel-07:35", "a.b"})
        EXPECT_TRUE(IsSafeGridName(name)) << name;
    // Both kinds of slash are refused, as are the empty name and two dots in a row, even inside a
    // word; a single dot is allowed.
    for (const char* name : {"", "..", "../save", "a/b", "a\\b", "/etc/passwd", "x..y"})
        EXPECT_FALSE(IsSafeGridName(name)) << name;

    EXPECT_EQ(GridFilePath("/data", "level01"), std::filesystem::path("/data/__RQ/Resources/GridJSONs/level01.json"));
    // The path function checks the name itself, so a caller that forgot to do so gets an exception
    // and no path.
    EXPECT_THROW(GridFilePath("/data", "../../secrets"), std::runtime_error);
}

class GridFileTest : public testing::Test {
protected:
    std::filesystem::path Write(std::string_view text) const {
        const std::filesystem::path file = _folder.Path() / "level.json";
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the path is returned. Each call replaces the previous level.json.
        std::ofstream(file) << text;
        return file;
    }

    /// The message of the failure, or "" when the file was read.
    std::string ReadFailure(std::string_view text) const {
        // Catches runtime errors only; another kind of exception escapes and fails the test.
        try {
            ReadGridFile(Write(text));
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    Engine::TemporaryFolder _folder;
};

TEST_F(GridFileTest, RefusesWhatNoGridCanBeMadeOfAndNamesTheFile) {
    struct Case {
        const char* Text;
        const char* Problem;
    };
    // From no text, through broken JSON and a wrong type, to sizes and cells that contradict each
    // other. A 1 x 1 grid has room for one cell, so two are refused by count; the last case has
    // the right count but one cell at row -1.
    const Case cases[] = {
        {"", "Cannot read"},
        {R"({"GridSizeX":2,"GridSizeZ":)", "level.json"},
        {R"({"GridSizeX":"two","GridSizeZ":1})", "GridSizeX"},
        {R"({"GridSizeX":0,"GridSizeZ":3})", "0 x 3 is no grid size"},
        {R"({"GridSizeX":65,"GridSizeZ":3})", "65 x 3 is no grid size"},
        {R"({"GridSizeX":1,"GridSizeZ":1,"Cells":[{"CoordX":0},{"CoordX":0}]})", "2 cells do not fit"},
        {R"({"GridSizeX":2,"GridSizeZ":1,"Cells":[{"CoordX":0},{"CoordX":0,"CoordZ":-1}]})",
         "Cells[1]: (0, -1) lies outside"},
    };
    for (const Case& c : cases) {
        const std::string failure = ReadFailure(c.Text);
        EXPECT_NE(failure.find(c.Problem), std::string::npos) << c.Text << " gave: " << failure;
        EXPECT_NE(failure.find("level.json"), std::string::npos) << failure;
    }
    EXPECT_THROW(ReadGridFile(_folder.Path() / "absent.json"), std::runtime_error);
}

TEST_F(GridFileTest, ReadsWhatItWroteWithRoadListsFromTheCells) {
    GridData grid(2, 1);
    // The cell with index 1 comes first, so the order of Cells is the reverse of the road's.
    grid.Cells.emplace_back(CellData{0, 0, RQCellType::Conveyor, RQDirection::Right, RQTeam::Player, 1});
    grid.Cells.emplace_back(CellData{1, 0, RQCellType::Conveyor, RQDirection::Left, RQTeam::Player, 0});
    // Saved in click order, as the tool keeps them.
    grid.PlayerCellDatas = grid.Cells;
    // These folders do not exist yet, so writing has to create them.
    const std::filesystem::path file = _folder.Path() / "__RQ/Resources/GridJSONs/road.json";
    WriteGridFile(file, grid);

    const GridData read = ReadGridFile(file);
    // The expected grid is the written one with its two player entries swapped, which puts index 0
    // before index 1.
    EXPECT_EQ(WriteGridJson(read.Copy()), WriteGridJson([&] {
                  GridData sorted = grid;
                  std::swap(sorted.PlayerCellDatas[0], sorted.PlayerCellDatas[1]);
                  return sorted;
              }()));
    ASSERT_EQ(read.PlayerCellDatas.size(), 2u);
    EXPECT_TRUE(read.PlayerCellDatas[0].IsSameRecord(read.Cells[1]));
    // No temporary file may be left beside the level once it is written.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(GridFileTest, EditingALoadedRoadSavesItWhole) {
    GridData grid(5, 1);
    for (int x = 0; x < 5; ++x)
        grid.Cells.emplace_back(CellData{x, 0});
    for (int x = 0; x < 5; ++x)
        EXPECT_TRUE(grid.AddToRoad(grid.Cells[std::size_t(x)], RQTeam::Enemy));
    // A cell that is on a road already is refused, for the other team as well.
    EXPECT_FALSE(grid.AddToRoad(grid.Cells[0], RQTeam::Player));
    const std::filesystem::path file = _folder.Path() / "road.json";
    WriteGridFile(file, grid);

    GridData loaded = ReadGridFile(file);
    // Taking out the middle cell closes the gap: indices 3 and 4 become 2 and 3. The second
    // attempt finds no road cell and returns false.
    EXPECT_TRUE(loaded.RemoveFromRoad(loaded.Cells[2]));
    EXPECT_FALSE(loaded.RemoveFromRoad(loaded.Cells[2]));
    WriteGridFile(file, loaded);

    const GridData saved = ReadGridFile(file);
    std::vector<int> indices;
    for (const SharedCellData& cell : saved.Cells)
        indices.push_back(cell->ConveyorIndex);
    EXPECT_EQ(indices, (std::vector{0, 1, -1, 2, 3}));
    EXPECT_EQ(saved.Cells[2]->Type, RQCellType::None);
    EXPECT_EQ(saved.Cells[2]->Team, RQTeam::None);
    ASSERT_EQ(saved.EnemyCellDatas.size(), 4u);
    // The third road cell is now the one at x = 3, since the cell at x = 2 has left the road.
    EXPECT_EQ(saved.EnemyCellDatas[2]->CoordX, 3);
}

} // namespace
} // namespace RQ
