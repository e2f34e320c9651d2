#pragma once

#include "framework/resources/GridStackVisualizer.h"

namespace Drune::ResourceSystem {

/// A stack of units on a grid, as a carrier holds it: it leans back as its stack parent moves, more the higher the
/// layer, and rights itself when the carrier stops.
class WorldInventoryGridVisualizer : public GridStackVisualizer {
public:
    bool _hasLeaningFeature = true;
    /// Units that land keep only their first look, losing the outline layers they wear while they lie apart.
    bool _removeStroke = false;

    bool UseFloorObject() const { return HasFloorObject(); }
    int floorCount() const { return FullFloorCount(); }
    int RequiredFloorObjCount() const { return FloorObjectsRequired(); }
    float LeanSpeed() const { return _leanSpeed; }

    void SetGridSize(int x, int y) { _gridSize = {x, y}; }
    void SetCellSize(Vec3 size) { _gridElementSize = size; }
    void SetCellSize(float x, float y, float z) { SetCellSize({x, y, z}); }
    /// Re-roots the stack: takes the new parent, or hangs the current one under it.
    void MoveStackParent(Ref<Transform> newParent, bool forceSwap);

    void UpdateStack() override;
    void OnResourceAddAnimFinishedInternal(ResourceEntry& unit, Ref<Transform> slot) override;

protected:
    void OnStart() override;

private:
    void Lean();
    void FollowCarrierSpeed();

    float _leanSpeed = 0.f;
    Vec3 _previousPosition{0.f};
};

} // namespace Drune::ResourceSystem
