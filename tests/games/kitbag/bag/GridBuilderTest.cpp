/*
 * Drives the grid builder scene through its text fields, as a user would, and checks the files it
 * writes and the grid it holds. The constructor registers the game, loads the scene and runs two
 * frames before it looks up the tool. NewGrid, Save and Load fill the fields and then call the
 * tool's own method, so parsing and refusal of the typed text are tested too.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/TextField.h"
#include "games/kitbag/KitbagGame.h"
#include "games/kitbag/ScenePaths.h"
#include "games/kitbag/bag/QXGridBuilder.h"
#include "support/EngineTest.h"

#include <fstream>

namespace Kitbag {
namespace {

class GridBuilderTest : public EngineTest {
protected:
    GridBuilderTest() {
        Game().Register();
        Scenes::Load(ScenePaths::GridBuilder);
        RunFrames(2);
        _tool = Scenes::Find<QXGridBuilder>();
    }

    std::filesystem::path FileOf(const std::string& name) const {
        return _host.DataFolder() / "__QX/Resources/GridJSONs" / (name + ".json");
    }

    void NewGrid(const char* columns, const char* rows) {
        _tool->_gridSizeXInput->SetText(columns);
        _tool->_gridSizeYInput->SetText(rows);
        _tool->NewGrid();
    }

    void Save(const char* name) {
        _tool->_saveName->SetText(name);
        _tool->SaveGrid();
    }

    void Load(const char* name) {
        _tool->_loadName->SetText(name);
        _tool->LoadGrid();
    }

    Ref<QXGridBuilder> _tool;
};

TEST_F(GridBuilderTest, WritesCompactJsonAndFramesWhatItLoads) {
    NewGrid("1", "2");
    Save("tall");
    std::string text;
    std::getline(std::ifstream(FileOf("tall")), text);
    // Columns form the outer order and rows the inner one. The text is compared exactly, so a
    // space or a renamed key would fail here.
    EXPECT_EQ(text, R"({"GridSizeX":1,"GridSizeY":2,"CellDatas":[{"CoordX":0,"CoordY":0,"CellType":0},)"
                    R"({"CoordX":0,"CoordY":1,"CellType":0}]})");

    // Empty size fields fall back to a default grid of 12 cells. It also makes sure that the two
    // cells seen after loading come from the file.
    NewGrid("", "");
    EXPECT_EQ(_tool->CurrentGrid()->Cells.size(), 12u);
    Load("tall");
    EXPECT_EQ(_tool->CurrentGrid()->Cells.size(), 2u);
    // Loading also moves the camera and sets its zoom to suit the grid.
    EXPECT_EQ(Camera::Main()->Object().Position(), Vec3(1.5f, 8.f, 4.75f));
    EXPECT_EQ(Camera::Main()->OrthographicSize, 4.5f);
}

TEST_F(GridBuilderTest, KeepsItsGridWhenASizeOrFileIsUnusable) {
    NewGrid("2", "2");
    Save("good");
    const Ref<QXGrid> grid = _tool->CurrentGrid();
    // A word, zero, a negative number, a fraction and a number far too large; each must leave the
    // 2 by 2 grid in place.
    for (const char* size : {"two", "0", "-3", "2.5", "100000"})
        NewGrid(size, "2");
    // The parse can fail at several depths: no text, broken syntax, missing fields, a cell at
    // column 4 of a grid one column wide, and a null in place of a cell.
    for (const char* text : {"", "{broken", "{}", R"({"GridSizeX":1,"GridSizeY":1,"CellDatas":[{"CoordX":4}]})",
                             R"({"GridSizeX":1,"GridSizeY":1,"CellDatas":[null]})"}) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Load reads it.
        std::ofstream(FileOf("bad")) << text;
        Load("bad");
    }
    Load("missing");
    RunFrames();
    // The reference turns empty if the grid is destroyed. That is checked first, because two empty
    // references would also compare equal.
    ASSERT_TRUE(grid);
    EXPECT_EQ(_tool->CurrentGrid(), grid);
    EXPECT_TRUE(_tool->_status->Text().starts_with("Cannot read"));
}

TEST_F(GridBuilderTest, RefusesNamesThatLeadOutOfItsFolder) {
    NewGrid("", "");
    Save("good");
    for (const char* name : {"../escaped", "sub/file", "sub\\file", ".."}) {
        Save(name);
        EXPECT_FALSE(std::filesystem::exists(FileOf(name))) << name;
    }
    // This path leads back to the file saved above, so only the check of the name can refuse it.
    // With the four saves that makes five messages.
    Load("../GridJSONs/good");
    EXPECT_EQ(CountLogged("must not hold a separator"), 5);
}

} // namespace
} // namespace Kitbag
