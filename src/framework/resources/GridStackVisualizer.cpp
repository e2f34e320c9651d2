/*
 * Places the units of a stack in layers of cells and keeps floor objects under them. A slot is
 * created when a unit first needs it and is reused afterwards. The floors are instead compared
 * with the number required on every frame, and added or removed until they match.
 */
#include "framework/resources/GridStackVisualizer.h"

#include "engine/tween/Tweens.h"

#include <cstdlib>

namespace Drune::ResourceSystem {
namespace {

constexpr float FloorSeconds = 0.25f;

} // namespace

int GridStackVisualizer::FloorObjectsRequired() const {
    const int cells = CellsPerLayer();
    if (cells <= 0)
        return 0;
    // Rounds up, so that a layer begun already has its floor: 10 units on 4 cells give 13 / 4 = 3,
    // and no units give 3 / 4 = 0.
    return std::min((ResourceCount() + cells - 1) / cells, _maxFloorObjCount);
}

void GridStackVisualizer::CalculateOffset() {
    // Together with the default pivot of half a cell this centres the grid: 4 columns of width 1
    // give an offset of -1, and the columns stand at -1.5, -0.5, 0.5 and 1.5.
    _gridOffset = {-(float(_gridSize.x) * 0.5f - 1.f) * _gridElementSize.x, 0.f,
                   -(float(_gridSize.y) * 0.5f - 1.f) * _gridElementSize.z};
}

Vec3 GridStackVisualizer::GridIndex2World(int x, int y, int z, Vec3 origin, Vec3 cellSize, Vec3 cellPivot) {
    return origin + cellSize * Vec3(float(x), float(y), float(z)) - cellSize * cellPivot;
}

Vec3 GridStackVisualizer::LocalResourceOffset(int index) const {
    const int cells = CellsPerLayer();
    if (cells <= 0)
        return Vec3(0.f);
    // Fills a row, then the next row, then the next layer. On a 2 by 3 grid, unit 9 is in layer 1
    // at cell 3, which is column 1 of row 1.
    const int layer = index / cells, cell = index % cells;
    return GridIndex2World(cell % _gridSize.x, layer, cell / _gridSize.x, {_gridOffset.x, 0.f, _gridOffset.z},
                           _gridElementSize, _gridElementPivot);
}

Transform& GridStackVisualizer::ReserveNextResourceDestination() {
    const std::size_t next = std::size_t(ResourceCount());
    if (next < _resourceSlots.size() && _resourceSlots[next])
        return *_resourceSlots[next];
    CalculateOffset();
    SceneObject& slot = StackParent().Object().AddChild("slot", LocalResourceOffset(ResourceCount()));
    slot.SetLocalRotation(Euler(_gridElementRotation));
    _resourceSlots.emplace_back(&slot);
    return slot;
}

void GridStackVisualizer::UpdateFloors() {
    if (!HasFloorObject())
        return;
    // Floors destroyed elsewhere must not count as standing, or their replacements would not be
    // made.
    std::erase_if(_floorObjects, [](const Ref<SceneObject>& floor) { return !floor; });
    const int required = FloorObjectsRequired();
    for (int steps = std::abs(required - int(_floorObjects.size())); steps > 0; --steps)
        if (int(_floorObjects.size()) < required)
            AddFloor(true);
        else
            RemoveFloor(true);
}

void GridStackVisualizer::AddFloor(bool anim) {
    const float n = float(_floorObjects.size());
    SceneObject& floor = _floorObjTemplate.InstantiateUnder(Ref<Transform>(&StackParent()));
    floor.SetLocalPosition(_floorObjOffset + Up * (n * _gridElementSize.y));
    floor.SetLocalRotation(NoRotation);
    // The template's own scale is read as the goal before the tween starts the floor from zero.
    if (anim)
        ScaleTo(floor, floor.LocalScale(), FloorSeconds).From(Vec3(0.f)).With(Ease::OutBack);
    _floorObjects.emplace_back(&floor);
}

void GridStackVisualizer::RemoveFloor(bool anim) {
    if (_floorObjects.empty())
        return;
    const Ref<SceneObject> floor = _floorObjects.back();
    // Leaves the list before it shrinks; otherwise the next frame would count it and begin its
    // removal again.
    _floorObjects.pop_back();
    if (!floor)
        return;
    if (!anim) {
        Destroy(floor);
        return;
    }
    KillTweens(floor);
    ScaleTo(floor, 0.f, FloorSeconds).With(Ease::InBack).OnComplete([floor] {
        if (floor)
            Destroy(floor);
    });
}

} // namespace Drune::ResourceSystem
