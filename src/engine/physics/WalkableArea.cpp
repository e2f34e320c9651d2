/*
 * Finds the walkable point nearest to a position by clamping it to each running area in that
 * area's own frame and keeping the closest result.
 */
#include "engine/physics/WalkableArea.h"

#include "engine/scene/Scenes.h"

namespace Engine {

Vec3 WalkableArea::ClosestPoint(Vec3 point) const {
    const Vec3 local = Object().InverseTransformPoint(point);
    const Vec2 half = Size * 0.5f;
    // Size.y runs along the local z. Neither extent may be negative, since std::clamp needs
    // ordered bounds.
    const Vec3 inside{std::clamp(local.x, -half.x, half.x), 0.f, std::clamp(local.z, -half.y, half.y)};
    return Object().TransformPoint(inside);
}

std::optional<Vec3> Navigation::NearestWalkablePoint(Vec3 point, float maxDistance) {
    std::optional<Vec3> nearest;
    float nearestDistance = maxDistance;
    for (const WalkableArea* area : Scenes::FindAll<WalkableArea>()) {
        if (!area->IsRunning())
            continue;
        const Vec3 candidate = area->ClosestPoint(point);
        // The limit shrinks with each find; a point exactly at maxDistance still counts.
        if (const float distance = glm::distance(candidate, point); distance <= nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Engine
