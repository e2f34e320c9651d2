/*
 * Converts between angles, directions and rotations, and cuts reals to `int`. `Euler` and
 * `EulerAngles` rely on the same order of turns, so a change to one needs the matching change in
 * the other.
 */
#include "engine/core/Math.h"

#include <limits>

namespace Engine {

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // `clamp` lets NaN through, and converting that to `int` is undefined.
    return std::isnan(value) ? 0 : int(std::clamp(value, double(Limits::min()), double(Limits::max())));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0.f) ? NoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = std::clamp(-axes[2].y, -1.f, 1.f);
    // With x at 90 or -90 degrees, y and z turn about one axis, so y takes the whole turn and z is
    // 0.
    const bool isLocked = std::abs(sinX) > 0.99999f;
    const float y = isLocked ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float z = isLocked ? 0.f : std::atan2(axes[0].y, axes[1].y);
    const auto wrapped = [](float radians) {
        const float degrees = glm::degrees(radians);
        return degrees < -0.0001f ? degrees + 360.f : std::max(0.f, degrees);
    };
    return {wrapped(std::asin(sinX)), wrapped(y), wrapped(z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0.f))
        return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Looking along `up` leaves no sideways axis, so one is built from `Right`, or from `Up` when
    // z lies near the x axis.
    if (x == Vec3(0.f))
        x = std::abs(z.x) < 0.9f ? Normalized(Right - z * z.x) : Normalized(glm::cross(Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace Engine
