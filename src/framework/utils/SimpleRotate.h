#pragma once

#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

/// Spins its object about an axis of the world.
class SimpleRotate : public Component {
public:
    /// Degrees a second.
    float _rotatingSpd = 0.f;
    Vec3 rotateAxis = Up;
    bool _randomizeStartRotation = false;

private:
    void OnWake() override;
    void OnFrame() override { Turn(_rotatingSpd * Time::Delta()); }
    void Turn(float degrees);
};

} // namespace Drune
