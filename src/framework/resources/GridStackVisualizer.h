#pragma once

#include "engine/scene/Template.h"
#include "framework/resources/WorldInventoryVisualizer.h"

namespace Drune::ResourceSystem {

/// What the two grid views share: slots made on demand as a stack of layers of X by Y cells under the stack parent,
/// and a floor object under every layer.
class GridStackVisualizer : public WorldInventoryVisualizer {
public:
    /// Columns and rows of a layer.
    Vec2i _gridSize{1, 1};
    /// The cell's width, the layer's height and the cell's depth.
    Vec3 _gridElementSize{1.f};
    /// In cell units.
    Vec3 _gridElementPivot{0.5f, 0.f, 0.5f};
    /// Euler degrees of every slot.
    Vec3 _gridElementRotation{0.f};
    /// Where the first floor object stands, under the stack parent.
    Vec3 _floorObjOffset{0.f};
    Template<> _floorObjTemplate;
    int _maxFloorObjCount = 0;
    Ref<Transform> _stackParent;

    Transform& StackParent() { return _stackParent ? *_stackParent : Object(); }
    /// Cells of a layer.
    int CellsPerLayer() const { return _gridSize.x * _gridSize.y; }
    /// The layer of a unit; 0 without cells.
    int FloorCount(int index) const { return CellsPerLayer() > 0 ? index / CellsPerLayer() : 0; }
    /// Full layers shown.
    int FullFloorCount() const { return FloorCount(ResourceCount()); }
    /// A floor under every layer that holds a unit, up to the most floors; none without cells.
    int FloorObjectsRequired() const;
    bool HasFloorObject() const { return bool(_floorObjTemplate); }

    void CalculateOffset();
    Vec3 LocalResourceOffset(int index) const;
    static Vec3 GridIndex2World(int x, int y, int z, Vec3 origin, Vec3 cellSize, Vec3 cellPivot);

    Transform& ReserveNextResourceDestination() override;
    virtual void UpdateStack() { UpdateFloors(); }
    void AddFloor(bool anim);
    void RemoveFloor(bool anim);
    const std::vector<Ref<Transform>>& GetResourceSlots() const { return _resourceSlots; }
    const std::vector<Ref<SceneObject>>& FloorObjects() const { return _floorObjects; }

protected:
    void OnFrame() override { UpdateStack(); }
    void UpdateFloors();

    Vec3 _gridOffset{0.f};
    std::vector<Ref<SceneObject>> _floorObjects;
};

} // namespace Drune::ResourceSystem
