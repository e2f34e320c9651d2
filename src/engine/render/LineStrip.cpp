/*
 * Paints a strip as a chain of quads, one between each two neighbouring points, each edge turned
 * towards the eye. A trail feeds the same painting by recording its object's position late in the
 * frame and dropping old points. Its `Points` and `_times` run in parallel, oldest first, and must
 * change together.
 */
#include "engine/render/LineStrip.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace Engine {
namespace {

constexpr std::size_t MaxTrailPoints = 256;

} // namespace

Vec3 LineStrip::WorldPoint(std::size_t index) const {
    return UsesWorldSpace ? Points[index] : Object().TransformPoint(Points[index]);
}

/// Half the band's width to each side, square to both the strip and the way to the camera.
Vec3 LineStrip::AcrossAt(const Painter& painter, std::size_t index) const {
    // An end point has one neighbour, so it stands in for the other itself.
    const std::size_t before = index == 0 ? 0 : index - 1, after = std::min(index + 1, Points.size() - 1);
    const Vec3 along = WorldPoint(after) - WorldPoint(before);
    const Vec3 across = glm::cross(along, painter.ToEye(WorldPoint(index)));
    // The cross product vanishes where points coincide or the strip runs straight at the eye.
    return glm::length(across) > 1e-9f ? glm::normalize(across) : Right;
}

void LineStrip::Paint(Painter& painter) {
    if (Points.size() < 2)
        return;
    const float last = float(Points.size() - 1);
    Vec3 across = AcrossAt(painter, 0) * WidthAt(0.f) / 2.f;
    for (std::size_t i = 1; i < Points.size(); ++i) {
        const Vec3 from = WorldPoint(i - 1), to = WorldPoint(i);
        const Vec3 nextAcross = AcrossAt(painter, i) * WidthAt(float(i) / last) / 2.f;
        Brush brush = GetBrush();
        // Sampled at the middle of the segment: three points give 0.25 and 0.75.
        if (!Colors.IsEmpty())
            brush.Tint = brush.Tint * Colors.Evaluate((float(i) - 0.5f) / last);
        painter.DrawQuadAt(Texture, {from - across, to - nextAcross, to + nextAcross, from + across}, brush);
        // Neighbouring quads share this edge, so no gap opens at a bend.
        across = nextAcross;
    }
}

void TrailRenderer::Clear() {
    Points.clear();
    _times.clear();
}

void TrailRenderer::OnEnable() {
    LineStrip::OnEnable();
    UsesWorldSpace = true;
    Points.reserve(MaxTrailPoints);
    _times.reserve(MaxTrailPoints);
    // Without this, a trail enabled again elsewhere would stretch from its old place.
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const float now = Time::Now();
    const Vec3 here = Object().Position();
    const bool hasMoved = Points.empty() || glm::distance(Points.back(), here) >= MinDistance;
    // A long trail that is full gives up its oldest point, so that it keeps up with its object.
    std::size_t expired = hasMoved && Points.size() >= MaxTrailPoints ? 1 : 0;
    // Stops at the first point still young enough, as later ones are younger.
    while (expired < _times.size() && now - _times[expired] > Seconds)
        ++expired;
    Points.erase(Points.begin(), Points.begin() + std::ptrdiff_t(expired));
    _times.erase(_times.begin(), _times.begin() + std::ptrdiff_t(expired));
    if (hasMoved) {
        Points.push_back(here);
        _times.push_back(now);
    }
}

} // namespace Engine
