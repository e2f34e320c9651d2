#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Gradient.h"

namespace Drune::DruneMath {

/// Not clamped.
inline double Lerp(double start, double end, double t) {
    return start + (end - start) * t;
}

inline float SqrDistance(Engine::Vec3 a, Engine::Vec3 b) {
    return Engine::SqrLength(b - a);
}

inline float SqrDistanceXZ(Engine::Vec3 a, Engine::Vec3 b) {
    return Engine::SqrLength(Engine::Vec2(a.x - b.x, a.z - b.z));
}

inline float DistanceXZ(Engine::Vec3 a, Engine::Vec3 b) {
    return std::sqrt(SqrDistanceXZ(a, b));
}

// A value outside the input range maps to an end of the output; an empty input range maps to its start.
inline float Remap(float value, float inputMin, float inputMax, float outputMin, float outputMax) {
    return Engine::LerpUnclamped(outputMin, outputMax, Engine::InverseLerp(inputMin, inputMax, value));
}

inline Engine::Color Remap(float value, float inputMin, float inputMax, Engine::Color outputMin,
                           Engine::Color outputMax) {
    return Engine::LerpUnclamped(outputMin, outputMax, Engine::InverseLerp(inputMin, inputMax, value));
}

inline Engine::Color RemapGradient(float value, float inputMin, float inputMax, const Engine::Gradient& gradient) {
    return gradient.Evaluate(Engine::InverseLerp(inputMin, inputMax, value));
}

} // namespace Drune::DruneMath
