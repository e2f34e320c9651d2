#pragma once

#include "engine/core/Math.h"

namespace Drune::VectorExtensions {
using namespace Engine;

/// On the ground plane: heights do not count.
inline float DistanceXZ(Vec3 source, Vec3 target) {
    return glm::length(Vec2(source.x - target.x, source.z - target.z));
}

inline Vec3 ToXZ(Vec2 source) {
    return {source.x, 0.f, source.y};
}

} // namespace Drune::VectorExtensions
