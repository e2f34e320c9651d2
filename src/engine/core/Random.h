#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

/// A small generator whose sequence depends on nothing but its seed.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    double PreciseValue();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// The game's random numbers, seeded by the host.
namespace Random {

RandomGenerator& Generator();
/// A second stream for looks alone, so that changing an effect does not change a battle.
RandomGenerator& Cosmetic();
void Seed(std::uint64_t seed);

inline float Value() {
    return Generator().Value();
}
inline float Range(float min, float max) {
    return Generator().Range(min, max);
}
inline int Range(int min, int max) {
    return Generator().Range(min, max);
}
inline Vec2 InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Generator().InsideUnitSphere();
}

} // namespace Random
} // namespace Engine
