#pragma once

#include "engine/physics/Collider.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// How far the bag's rays reach.
inline constexpr float ProbeLength = 10.f;

/// The `T` on the first object of those layers that lies behind the point, or null.
template <class T>
T* ProbeBehind(Vec3 point, LayerSet layers) {
    const std::optional<RayHit> hit = Physics::Raycast({point, Forward}, ProbeLength, layers);
    return hit ? hit->Object().Get<T>() : nullptr;
}

} // namespace Kitbag
