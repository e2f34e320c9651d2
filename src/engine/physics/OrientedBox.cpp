/*
 * Answers queries about a turned box. Points and rays are brought into the box's own frame, where
 * it stands upright around the origin, while the overlap of two boxes is tested along world axes.
 * The conjugate undoes the rotation only for a unit quaternion, so Rotation has to stay
 * normalized.
 */
#include "engine/physics/OrientedBox.h"

#include <limits>

namespace Engine {

float OrientedBox::ReachAlong(Vec3 direction) const {
    return glm::dot(glm::abs(glm::conjugate(Rotation) * direction), HalfSize);
}

Vec3 OrientedBox::ClosestPoint(Vec3 point) const {
    return Center + Rotation * glm::clamp(glm::conjugate(Rotation) * (point - Center), -HalfSize, HalfSize);
}

/// Looks for a plane between them across the sides of either box, then across the pairs of their edges.
bool OrientedBox::Overlaps(const OrientedBox& other) const {
    const glm::mat3 mine = glm::mat3_cast(Rotation), theirs = glm::mat3_cast(other.Rotation);
    const Vec3 between = other.Center - Center;
    const auto separates = [&](Vec3 axis) {
        float reach = 0.f;
        for (int side = 0; side < 3; ++side)
            reach += std::abs(glm::dot(mine[side], axis)) * HalfSize[side] +
                     std::abs(glm::dot(theirs[side], axis)) * other.HalfSize[side];
        // Strict, so boxes that just touch count as overlapping.
        return std::abs(glm::dot(between, axis)) > reach;
    };
    for (int side = 0; side < 3; ++side)
        if (separates(mine[side]) || separates(theirs[side]))
            return false;
    for (int side = 0; side < 3; ++side)
        for (int otherSide = 0; otherSide < 3; ++otherSide)
            if (separates(Normalized(glm::cross(mine[side], theirs[otherSide]))))
                return false;
    return true;
}

std::optional<float> OrientedBox::Intersect(const Ray& ray) const {
    const Vec3 origin = glm::conjugate(Rotation) * (ray.Origin - Center);
    const Vec3 direction = glm::conjugate(Rotation) * ray.Direction;
    // Starting at 0 leaves out what lies behind the origin and yields 0 from inside.
    float enter = 0.f, leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.f) {
            // A ray parallel to these two faces never crosses them: it stays between them or
            // misses the box.
            if (std::abs(origin[axis]) > HalfSize[axis])
                return std::nullopt;
            continue;
        }
        // With a half size of 1, an origin at -3 and a direction of 1, the near face is -1, so
        // enter is 2 and leave is 4.
        const float nearFace = -std::copysign(HalfSize[axis], direction[axis]);
        enter = std::max(enter, (nearFace - origin[axis]) / direction[axis]);
        leave = std::min(leave, (-nearFace - origin[axis]) / direction[axis]);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace Engine
