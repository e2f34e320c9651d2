/*
 * Checks the data below the dragging: that grid cells and their saved records stay one state, and
 * that each piece template is complete. The first test builds its grids from the template and
 * needs no battle, while the second enters one to reach the board's templates.
 */
#include "engine/render/SpriteRenderer.h"
#include "games/kitbag/bag/BagTest.h"
#include "games/kitbag/scenes/battle/GridTemplates.h"

namespace Kitbag {

using GridTest = BagTest;

TEST_F(GridTest, CellsKeepTheirStateInTheRecordsThatAreSaved) {
    QXGrid& first = GridTemplate().Instantiate();
    first.NewEmptyGrid(1, 2);
    const std::string text = ToJson(first.Data);
    EXPECT_EQ(text, R"({"GridSizeX":1,"GridSizeY":2,"CellDatas":[{"CoordX":0,"CoordY":0,"CellType":0},)"
                    R"({"CoordX":0,"CoordY":1,"CellType":0}]})");

    const auto loaded = FromJson<QXGridData>(text);
    QXGrid& second = GridTemplate().Instantiate();
    second.Init(loaded);
    const QXGridData copy = second.Data.Copy();
    // The change is made through the second grid's cell, yet both the data it was built from and
    // the copy taken earlier show it. They share the cell records, so a grid's data is current
    // whenever it is saved.
    second.GetCell(0, 1)->SetCellType(QXCellType::Empty);
    EXPECT_EQ(loaded.GetCellData(0, 1)->CellType, QXCellType::Empty);
    EXPECT_EQ(copy.GetCellData(0, 1)->CellType, QXCellType::Empty);
    EXPECT_EQ(copy.GetCellData(0, 0)->CellType, QXCellType::None);
    EXPECT_FALSE(second.GetCell(1, 0));
    EXPECT_EQ(second.GetNeighbors(*second.GetCell(0, 0)), CellList{second.GetCell(0, 1)});
}

TEST_F(GridTest, EveryPieceHasItsArtAndOneColliderForEachCell) {
    EnterEmptyBag();
    EXPECT_EQ(Board()._placeableTemplates.size(), 45u + 4u + 7u);
    for (const Template<IPlaceable>& candidate : Board()._placeableTemplates) {
        IPlaceable& piece = candidate.Prototype();
        // The offsets leave out the pivot's own cell, hence the extra one.
        EXPECT_EQ(piece.Colliders().size(), piece.SizeOffsets().size() + 1);
        // Inactive children are searched too, so a broken sprite cannot hide in a part that is
        // switched off.
        for (const SpriteRenderer* look : piece.GetObject().GetAllInChildren<SpriteRenderer>(Search::IncludeInactive))
            EXPECT_FALSE(look->GetSprite().IsBroken()) << look->GetSprite().Name();
    }
    EXPECT_EQ(Board().TemplateOf(Pistol).GetVisualCenter(), Vec3(0.f));
    // Measured from the pivot. A cell is 3 wide, so the centre lies half a cell to the right and
    // half a cell up.
    EXPECT_EQ(Board().TemplateOf(Mastiff).GetVisualCenter(), Vec3(1.5f, 1.5f, 0.f));
}

} // namespace Kitbag
