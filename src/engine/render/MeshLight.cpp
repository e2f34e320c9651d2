/*
 * Turns a mesh's vertices into finished colours, one at a time. For converts a draw's byte colours
 * to floats once per instance, and Shade takes that result for each vertex and applies light,
 * highlight, flash, emission and fog in that order. The light and the eye are fixed at
 * construction, so a change in either needs a new MeshLight.
 */
#include "engine/render/MeshLight.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

/// Where the shade gives way to the light, as the cosine between a face and the light.
constexpr float ShadeEnds = -0.15f, LightBegins = 0.45f;
constexpr float HighlightBegins = 0.82f, HighlightFull = 0.95f, HighlightStrength = 0.1f;

float SmoothStep(float from, float to, float value) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3.f - 2.f * t);
}

Color ColorOf(Pixel pixel) {
    return {float(pixel.R) / 255.f, float(pixel.G) / 255.f, float(pixel.B) / 255.f, float(pixel.A) / 255.f};
}

std::uint8_t ToByte(float share) {
    return std::uint8_t(Clamp01(share) * 255.f + 0.5f);
}

} // namespace

MeshLight::MeshLight(const Lighting& light, Vec3 eye)
    : _light(light), _eye(eye), _towardsLight(-Normalized(light.Direction)) {}

MeshLight::Instance MeshLight::For(const MeshDraw& draw) const {
    return {ColorOf(draw.Tint), ColorOf(draw.Emission), float(draw.Flash) / 255.f};
}

Pixel MeshLight::Shade(const Instance& instance, const MeshVertex& vertex, Vec3 normal, Vec3 position) const {
    const float length = glm::length(normal);
    // Dividing by the length here spares callers from normalising. A normal of length 0 counts as
    // facing the light, which avoids a division by zero.
    const float facing = length > 0.f ? glm::dot(normal, _towardsLight) / length : 1.f;
    // A facing of 0.15 lies midway between -0.15 and 0.45, so lit is 0.5.
    const float lit = SmoothStep(ShadeEnds, LightBegins, facing);
    const float highlight = HighlightStrength * SmoothStep(HighlightBegins, HighlightFull, facing);
    const Color base = ColorOf(vertex.Tint) * instance.Tint;
    Vec3 color = Vec3(base.R, base.G, base.B) * glm::mix(Vec3(_light.Ambient.R, _light.Ambient.G, _light.Ambient.B),
                                                         Vec3(_light.Light.R, _light.Light.G, _light.Light.B), lit) +
                 highlight * Vec3(_light.Light.R, _light.Light.G, _light.Light.B);
    color = glm::mix(color, Vec3(1.f), instance.Flash) +
            Vec3(instance.Emission.R, instance.Emission.G, instance.Emission.B);
    // Fog comes last, so that flash and emission fade with distance too.
    color = glm::mix(color, Vec3(_light.FogTint.R, _light.FogTint.G, _light.FogTint.B), FogShareAt(position));
    const float alpha = Clamp01(base.A);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

std::uint8_t MeshLight::FogAt(Vec3 position) const {
    return ToByte(FogShareAt(position));
}

float MeshLight::FogShareAt(Vec3 position) const {
    // Negated so that equal ends or a NaN also mean no fog, and the division below has no zero
    // divisor.
    if (!(_light.FogEnd > _light.FogStart))
        return 0.f;
    return Clamp01((glm::distance(position, _eye) - _light.FogStart) / (_light.FogEnd - _light.FogStart));
}

} // namespace Engine
