/*
 * Supplies recipes for the bag's grid and for the loose tiles that enlarge it. Both kinds of cell
 * come from AddCell, which sets up colliders, highlight, background and markers and leaves
 * _emptySquare without a picture. The callers then draw their own look into that square: leather
 * layers for a cell of the grid, one numbered tile picture for a piece. Nothing is created until a
 * recipe is called with a parent.
 */
#include "games/kitbag/scenes/battle/GridTemplates.h"

#include "engine/core/Format.h"
#include "games/kitbag/config/Footprints.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/scenes/battle/BagParts.h"
#include "widgets/Look.h"

namespace Kitbag {

namespace {

constexpr Color BackgroundTint = Color::Hex(0x14152e, 0.16f);
/// Over a piece that lies on the cell, and under the one that is dragged.
constexpr Vec3 HighlightPosition{0.f, 0.f, -0.4f};
constexpr float HighlightAlpha = 0.8f;
/// It shows round the edges of a piece that is held right over it.
constexpr float HighlightScale = 1.12f;

// The offsets drive both the footprint and the colliders. A grid cell passes none, a tile passes
// the footprint of its level. The layer keeps cells apart from the pieces that are placed on them.
QXCell& AddCell(SceneObject& parent, int layer, const std::vector<Vec2i>& offsets) {
    SceneObject& root = parent.AddChild("Cell");
    QXCell& cell = root.Add<QXCell>();
    cell._sizeOffsets = offsets;
    cell._colliders = AddCellColliders(root, layer, offsets);
    cell._yellow = Palette::Gold.WithAlpha(HighlightAlpha);
    cell._green = Palette::Green.WithAlpha(HighlightAlpha);
    cell._red = Palette::Enemy.WithAlpha(HighlightAlpha);
    cell._emptyCandidateSquare = AddPicture(root, "Highlight", BagSprite("highlight"), PieceOrder, HighlightPosition);
    cell._background =
        root.AddChild("Background").Add<SpriteRenderer>(BagSprite("cell"), BagOrder, BackgroundTint).Object();
    cell._emptyCandidateSquare->Object().SetLocalScale(HighlightScale);
    cell.NoneSR = AddPicture(root, "Room", BagSprite("cell-none"), BagOrder + 1);
    // Only the renderer is off, while its object stays active, so the picture appears through
    // SetEnabled and not through SetActive.
    cell.NoneSR->SetEnabled(false);
    cell._noneSquare = cell.NoneSR->Object();
    cell._emptySquare = root.AddChild("Square");
    // At -0.1 it is in front of a tile's face at 0, and still behind the highlight at -0.4.
    cell.ExtraIndicator = AddPicture(root, "Plus", BagSprite("tile-plus"), PieceOrder, {0.f, 0.f, -0.1f}).Object();
    cell.ExtraIndicator->SetActive(false);
    return cell;
}

/// Each layer has an order of its own, so that neighbouring cells join into one bag.
QXCell& AddGridCell(SceneObject& parent) {
    QXCell& cell = AddCell(parent, CellLayer, {});
    // Starts above the background at BagOrder and the room marker at BagOrder + 1, so the four
    // layers take BagOrder + 2 to + 5.
    int order = BagOrder + 2;
    for (const char* layer : {"edge-ink", "edge-leather", "edge-lining", "cell"})
        AddPicture(*cell._emptySquare, layer, BagSprite(layer), order++);
    return cell;
}

} // namespace

Template<QXGrid> GridTemplate(Vec3 localPosition) {
    // The position is captured by value, because the recipe runs after this function has returned.
    return [localPosition](SceneObject& parent) -> QXGrid& {
        QXGrid& grid = parent.AddChild("Grid", localPosition).Add<QXGrid>();
        grid._cellTemplate = &AddGridCell;
        return grid;
    };
}

Template<QXCell> CellTileTemplate(int level) {
    return [level](SceneObject& parent) -> QXCell& {
        // The level picks footprint, picture and _level alike, so the three cannot disagree.
        QXCell& tile = AddCell(parent, PlaceableLayer, Tables::PieceFootprints().OfCellTile(level));
        tile._level = level;
        AddPicture(*tile._emptySquare, "Tile", BagSprite(Format("tile{0}", level)), PieceOrder);
        return tile;
    };
}

} // namespace Kitbag
