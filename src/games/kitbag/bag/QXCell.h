#pragma once

#include "engine/core/Color.h"
#include "games/kitbag/bag/IPlaceable.h"

namespace Engine {
class SpriteRenderer;
}

namespace Kitbag {

enum class QXCellColor { None = 0, Yellow = 10, Green = 20, Red = 30 };

/// One square of the grid, or a cell tile: the piece that adds squares to the bag.
class QXCell : public Component, public IPlaceable {
public:
    std::vector<Ref<Collider>> _colliders;
    /// Also the highlight under a dragged piece.
    Ref<SpriteRenderer> _emptyCandidateSquare;
    Ref<SceneObject> _emptySquare;
    Ref<SceneObject> _background;
    Ref<SceneObject> _noneSquare;
    /// Switched on only while a cell tile is dragged.
    Ref<SpriteRenderer> NoneSR;
    /// Marks a tile that waits on the board.
    Ref<SceneObject> ExtraIndicator;
    std::vector<Vec2i> _sizeOffsets;
    int _level = 0;
    Color _yellow;
    Color _green;
    Color _red;

    Ref<IPlaceable> PlaceableOnCell;

    /// Shows or hides the indicator, if the piece is a cell tile.
    static void SetIndicatorActive(IPlaceable& placeable, bool active);

    QXCellData& Data() const { return _data; }
    QXCellType Type() const { return _data->CellType; }
    void SetCellType(QXCellType cellType);
    void Init() { SetCellType(Type()); }
    void Load(SharedCellData cellData);
    /// Becomes the piece's parent and pivot cell.
    void GetPlaceableVisual(IPlaceable& placeable);
    void SetHighlightActive(bool active, QXCellColor color);
    void Occupy(IPlaceable& placeable);
    /// Becomes a free cell of the bag.
    void Vacate();
    /// The piece with its pivot here that `dropped` would merge into, if any.
    Ref<IPlaceable> MergeTargetFor(const IPlaceable& dropped) const;

    Component& MB() override { return *this; }
    const std::vector<Ref<Collider>>& Colliders() const override { return _colliders; }
    IPlaceable& GetEmptyCopy() override;
    bool IsCell() const override { return true; }
    bool IsHero() const override { return false; }
    const std::vector<Vec2i>& SizeOffsets() const override { return _sizeOffsets; }
    QXCellType CellTypeWhenPlaced() const override { return QXCellType::Empty; }
    QXPlaceableName Name() const override { return QXPlaceableName::Cell; }
    int Level() const override { return _level; }
    std::string Info() const override { return "Cell"; }

private:
    Color TintOf(QXCellColor color) const;

    SharedCellData _data;
};

} // namespace Kitbag
