/*
 * Tests the shapes of colliders against each other and against rays. Touches chooses by the two
 * forms: two boxes go to OrientedBox, a box and a segment to ComesWithin, two segments to
 * SqrDistance. Distances are compared squared, which spares the roots. A ball is a segment whose
 * ends coincide, so the segment code has to cope with zero length. Touches does not look at
 * IsFlat; pairing flat volumes only with flat ones is up to the caller.
 */
#include "engine/physics/Volume.h"

namespace Engine {
namespace {

// As a squared length this is a millionth of a unit; a shorter segment is treated as a point.
constexpr float Tiny = 1e-12f;
/// Narrows the search for the nearest point of a segment to a box down to a 10^-4 of the segment.
constexpr int SearchSteps = 20;

/// The squared distance between two segments.
float SqrDistance(Vec3 from, Vec3 to, Vec3 otherFrom, Vec3 otherTo) {
    const Vec3 along = to - from, otherAlong = otherTo - otherFrom, between = from - otherFrom;
    const float length = SqrLength(along), otherLength = SqrLength(otherAlong);
    const float c = glm::dot(along, between), f = glm::dot(otherAlong, between);
    // The shares of the way along each segment at which the nearest points lie.
    float s = 0.f, t = 0.f;
    if (length <= Tiny) {
        t = otherLength <= Tiny ? 0.f : Clamp01(f / otherLength);
    } else if (otherLength <= Tiny) {
        s = Clamp01(-c / length);
    } else {
        const float b = glm::dot(along, otherAlong), denominator = length * otherLength - b * b;
        // The denominator vanishes for parallel segments, where s may start at 0 because t is
        // fitted to it next.
        s = denominator > Tiny ? Clamp01((b * f - c * otherLength) / denominator) : 0.f;
        t = (b * s + f) / otherLength;
        // Past an end of the other segment, t is held there and s is fitted again. For
        // (0,0,0)-(1,0,0) and (2,1,0)-(2,3,0), t comes out as -0.5 and becomes 0, s is 1, and the
        // squared distance is 2.
        if (t < 0.f || t > 1.f) {
            t = Clamp01(t);
            s = Clamp01((b * t - c) / length);
        }
    }
    return SqrLength(from + along * s - (otherFrom + otherAlong * t));
}

/// Whether a segment comes within reach of a box. The distance is convex along the segment, so a golden-section search
/// finds where it is least, unless a point on the way is near enough already.
bool ComesWithin(Vec3 from, Vec3 to, const OrientedBox& box, float reach) {
    // In the box's own frame its nearest point is found by clamping each coordinate.
    const Quat unturn = glm::conjugate(box.Rotation);
    const Vec3 localFrom = unturn * (from - box.Center), localAlong = unturn * (to - from);
    const float reachSquared = reach * reach;
    const auto at = [&](float t) {
        const Vec3 point = localFrom + localAlong * t;
        return SqrLength(point - glm::clamp(point, -box.HalfSize, box.HalfSize));
    };
    // The search below probes only points between the ends, so the ends are tested here.
    if (at(0.f) <= reachSquared || at(1.f) <= reachSquared)
        return true;
    if (SqrLength(localAlong) <= Tiny)
        return false;
    // This ratio lets one inner point serve again after each narrowing, so a step costs one new
    // distance. When high drops to 0.618, the old first point at 0.382 becomes second, and the new
    // first is 0.236.
    constexpr float Golden = 0.618034f;
    float low = 0.f, high = 1.f, first = 1.f - Golden, second = Golden;
    float atFirst = at(first), atSecond = at(second);
    for (int step = 0; step < SearchSteps && atFirst > reachSquared && atSecond > reachSquared; ++step) {
        if (atFirst < atSecond) {
            high = second, second = first, atSecond = atFirst;
            first = high - Golden * (high - low), atFirst = at(first);
        } else {
            low = first, first = second, atFirst = atSecond;
            second = low + Golden * (high - low), atSecond = at(second);
        }
    }
    return std::min(atFirst, atSecond) <= reachSquared;
}

/// Where a ray of unit direction meets a ball; 0 from inside.
std::optional<float> IntersectBall(const Ray& ray, Vec3 center, float radius) {
    // Negative when the centre lies behind the origin.
    const float nearest = glm::dot(center - ray.Origin, ray.Direction);
    // Below zero the line misses the ball. From the origin along x, a ball at (5, 3, 0) of radius
    // 5 gives 25 - 9 = 16, so it is met at 5 - 4 = 1.
    const float halfChordSquared = radius * radius - SqrLength(ray.PointAt(nearest) - center);
    if (halfChordSquared < 0.f || nearest + std::sqrt(halfChordSquared) < 0.f)
        return std::nullopt;
    return std::max(nearest - std::sqrt(halfChordSquared), 0.f);
}

/// Where a ray of unit direction meets the side of a capsule, between its end caps.
std::optional<float> IntersectSide(const Ray& ray, Vec3 from, Vec3 to, float radius) {
    // Needs ends that differ, which Intersect checks before it calls this.
    const Vec3 axis = Normalized(to - from);
    const float length = glm::length(to - from);
    const Vec3 offset = ray.Origin - from;
    // Without their parts along the axis, ray and cylinder become a line and a circle, and the
    // hits solve a·t² + 2b·t + c = 0.
    const Vec3 across = ray.Direction - axis * glm::dot(ray.Direction, axis);
    const Vec3 start = offset - axis * glm::dot(offset, axis);
    const float a = SqrLength(across), b = glm::dot(across, start), c = SqrLength(start) - radius * radius;
    const float discriminant = b * b - a * c;
    // A ray along the axis can enter only through an end cap, which the balls cover.
    if (a <= Tiny || discriminant < 0.f)
        return std::nullopt;
    const float distance = std::max((-b - std::sqrt(discriminant)) / a, 0.f);
    const float height = glm::dot(ray.PointAt(distance) - from, axis);
    // Rejects a side that is wholly behind the origin, and a hit beyond either end, where the
    // balls decide.
    if ((-b + std::sqrt(discriminant)) / a < 0.f || height < 0.f || height > length)
        return std::nullopt;
    return distance;
}

// An empty result counts as farther than any hit.
std::optional<float> Nearer(std::optional<float> first, std::optional<float> second) {
    return first && (!second || *first <= *second) ? first : second;
}

} // namespace

Volume Volume::Capsule(Vec3 from, Vec3 to, float radius) {
    Volume volume;
    volume.From = from;
    volume.To = to;
    volume.Radius = radius;
    return volume;
}

Volume Volume::Cuboid(const OrientedBox& box) {
    Volume volume;
    volume.Shape = Form::Box;
    volume.Box = box;
    return volume;
}

Volume Volume::Flattened() const {
    Volume flat = *this;
    flat.IsFlat = true;
    // Clears the depth of both forms, whichever is in use.
    flat.From.z = flat.To.z = flat.Box.Center.z = flat.Box.HalfSize.z = 0.f;
    return flat;
}

Vec3 Volume::Center() const {
    return Shape == Form::Box ? Box.Center : (From + To) / 2.f;
}

Vec3 Volume::Reach() const {
    if (Shape == Form::Rounded)
        return glm::abs(To - From) / 2.f + Radius;
    const glm::mat3 sides = glm::mat3_cast(Box.Rotation);
    // Adds up what each side contributes to each world axis: a square of half size 0.5 turned by
    // 45 degrees reaches 0.354 + 0.354 = 0.707 along x.
    return glm::abs(sides[0]) * Box.HalfSize.x + glm::abs(sides[1]) * Box.HalfSize.y +
           glm::abs(sides[2]) * Box.HalfSize.z;
}

Vec3 Volume::BoundsMin() const {
    return Center() - Reach();
}

Vec3 Volume::BoundsMax() const {
    return Center() + Reach();
}

float Volume::HalfWidth() const {
    if (Shape == Form::Rounded)
        return Radius;
    const Vec3 half = Box.HalfSize;
    // A flat box has a half depth of 0, which would otherwise always be the least.
    return IsFlat ? std::min(half.x, half.y) : std::min({half.x, half.y, half.z});
}

Volume Volume::Moved(Vec3 offset) const {
    Volume moved = *this;
    moved.From += offset;
    moved.To += offset;
    moved.Box.Center += offset;
    return moved;
}

bool Volume::Touches(const Volume& other) const {
    if (Shape == Form::Box && other.Shape == Form::Box)
        return Box.Overlaps(other.Box);
    // Swaps the two so that the box is the other one; the second call then takes the branch below.
    if (Shape == Form::Box)
        return other.Touches(*this);
    if (other.Shape == Form::Box)
        return ComesWithin(From, To, other.Box, Radius);
    const float reach = Radius + other.Radius;
    return SqrDistance(From, To, other.From, other.To) <= reach * reach;
}

std::optional<float> Volume::Intersect(const Ray& ray) const {
    if (Shape == Form::Box)
        return Box.Intersect(ray);
    const auto ends = Nearer(IntersectBall(ray, From, Radius), IntersectBall(ray, To, Radius));
    return SqrLength(To - From) > Tiny ? Nearer(IntersectSide(ray, From, To, Radius), ends) : ends;
}

} // namespace Engine
