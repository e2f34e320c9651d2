#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/bag/QXGridData.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Engine {
class Collider;
}

namespace Kitbag {

class QXCell;
class QXPlaceableSpawnPoint;

/// Anything that the player can hold on the board or lay on the grid: a hero, a weapon or a cell tile.
class IPlaceable {
public:
    /// Levels run from 0; two pieces merge only below this one.
    static constexpr int MaxLevel = 3;

    virtual ~IPlaceable() = default;

    virtual Component& MB() = 0;
    virtual const std::vector<Ref<Collider>>& Colliders() const = 0;
    /// A new piece from the template that this one stands for.
    virtual IPlaceable& GetEmptyCopy();
    virtual bool IsCell() const = 0;
    virtual bool IsHero() const = 0;
    /// The cells that it covers beside its pivot cell.
    virtual const std::vector<Vec2i>& SizeOffsets() const = 0;
    virtual QXCellType CellTypeWhenPlaced() const = 0;
    virtual QXPlaceableName Name() const = 0;
    virtual int Level() const = 0;
    virtual void LevelUp() {}
    virtual void StartShaking() {}
    virtual void StopShaking() {}
    /// The info panel's text.
    virtual std::string Info() const = 0;

    /// Set while it lies on the grid, and while it is dragged from there.
    Ref<QXCell> PlacedPivotCell() const { return _placedPivotCell; }
    void SetPlacedPivotCell(Ref<QXCell> cell) { _placedPivotCell = cell; }
    /// Set while it lies on the board, and while it is dragged from there.
    Ref<QXPlaceableSpawnPoint> SpawnPoint() const { return _spawnPoint; }
    void SetSpawnPoint(Ref<QXPlaceableSpawnPoint> slot) { _spawnPoint = slot; }
    Tween MoveTween() const { return _moveTween; }
    void SetMoveTween(Tween tween) { _moveTween = tween; }

    SceneObject& GetObject() { return MB().Object(); }
    /// The middle of the footprint, from the pivot.
    Vec3 GetVisualCenter() const;
    bool CanMergeWith(const IPlaceable& other) const;

private:
    Ref<QXCell> _placedPivotCell;
    Ref<QXPlaceableSpawnPoint> _spawnPoint;
    Tween _moveTween;
};

} // namespace Kitbag
