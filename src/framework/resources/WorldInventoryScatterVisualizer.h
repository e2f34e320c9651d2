#pragma once

#include "engine/physics/LayerSet.h"
#include "engine/tween/Curve.h"
#include "framework/resources/WorldInventoryHiddenVisualizer.h"

namespace Drune::ResourceSystem {

/// A hidden view whose incoming units, when they come from objects on its scatter layers, are thrown onto the
/// walkable ground around the target, float there a moment and are then pulled in.
class WorldInventoryScatterVisualizer : public WorldInventoryHiddenVisualizer {
public:
    enum class RotationSpace { World, Self };

    float _scatterRadius = 1.f;
    float _scatterHeight = 1.f;
    float _scatterDuration = 0.5f;
    float _scatterFloatDuration = 0.3f;
    float _scatterFloatOffset = 0.3f;
    /// Degrees a second about the world's up axis while a unit floats.
    float _scatterFloatRotationSpeed = 180.f;
    RotationSpace _scatterRotSpace = RotationSpace::Self;
    /// World units a second on the way in.
    float _returnSpeed = 6.f;
    Curve _returnMoveCurve = Curve({{0.f, 0.f}, {1.f, 1.f}});
    Curve _scatterElevationCurve = Curve::Smooth({{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}});
    LayerSet _scatterLayer;

    Routine ResourceAnimation(Ref<Transform> object, Ref<Transform> from, Ref<Transform> to, bool fixRotation,
                              Callback callback) override;

private:
    Routine Scatter(Ref<Transform> object, Ref<Transform> from, Ref<Transform> to, Vec3 landing, Callback callback);
};

} // namespace Drune::ResourceSystem
