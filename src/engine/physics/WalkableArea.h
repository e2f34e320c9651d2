#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// A flat rectangle of ground on which characters may stand, level with its object, in the object's x and z.
class WalkableArea : public Component {
public:
    Vec2 Size{10.f, 10.f};

    explicit WalkableArea(Vec2 size = {10.f, 10.f}) : Size(size) {}

    /// The point of the area nearest to `point`.
    Vec3 ClosestPoint(Vec3 point) const;
};

namespace Navigation {

/// The walkable point nearest to `point` within `maxDistance`, over every running area; none when no area is that near.
std::optional<Vec3> NearestWalkablePoint(Vec3 point, float maxDistance);

} // namespace Navigation
} // namespace Engine
