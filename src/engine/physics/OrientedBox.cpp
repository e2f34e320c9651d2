#include "engine/physics/OrientedBox.h"

#include <limits>

namespace Engine {

float OrientedBox::ReachAlong(Vec3 direction) const {
    return glm::dot(glm::abs(glm::conjugate(Rotation) * direction), HalfSize);
}

Vec3 OrientedBox::ClosestPoint(Vec3 point) const {
    return Center + Rotation * glm::clamp(glm::conjugate(Rotation) * (point - Center), -HalfSize, HalfSize);
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    const auto separates = [&](Vec3 axis) {
        return std::abs(glm::dot(other.Center - Center, axis)) > ReachAlong(axis) + other.ReachAlong(axis);
    };
    for (Vec3 mine : {Rotation * Right, Rotation * Up, Rotation * Forward})
        for (Vec3 theirs : {other.Rotation * Right, other.Rotation * Up, other.Rotation * Forward})
            if (separates(mine) || separates(theirs) || separates(Normalized(glm::cross(mine, theirs))))
                return false;
    return true;
}

std::optional<float> OrientedBox::Intersect(const Ray& ray) const {
    const Vec3 origin = glm::conjugate(Rotation) * (ray.Origin - Center);
    const Vec3 direction = glm::conjugate(Rotation) * ray.Direction;
    float enter = 0.f, leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.f) {
            if (std::abs(origin[axis]) > HalfSize[axis])
                return std::nullopt;
            continue;
        }
        const float nearFace = -std::copysign(HalfSize[axis], direction[axis]);
        enter = std::max(enter, (nearFace - origin[axis]) / direction[axis]);
        leave = std::min(leave, (-nearFace - origin[axis]) / direction[axis]);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace Engine
