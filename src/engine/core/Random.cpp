/*
 * Steps a 64-bit state by a constant and scrambles it in Next, from which the other methods draw
 * their numbers. Two static generators hold separate streams, and Seed resets both.
 */
#include "engine/core/Random.h"

namespace Engine {

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to
    // 1.
    return float(Next() >> 40) * 0x1p-24f;
}

double RandomGenerator::PreciseValue() {
    return double(Next() >> 11) * 0x1p-53;
}

int RandomGenerator::Range(int min, int max) {
    // Widened first, since max - min can overflow an int.
    const std::int64_t count = std::int64_t(max) - min;
    return count <= 0 ? min : int(min + std::int64_t(Next() % std::uint64_t(count)));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // Points in the square's corners are drawn again, which keeps the spread even but makes the
    // number of draws vary.
    for (;;)
        if (const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)}; SqrLength(point) <= 1.f)
            return point;
}

Vec3 RandomGenerator::InsideUnitSphere() {
    for (;;)
        if (const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)}; SqrLength(point) <= 1.f)
            return point;
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator;
    return generator;
}

RandomGenerator& Random::Cosmetic() {
    static RandomGenerator generator;
    return generator;
}

void Random::Seed(std::uint64_t seed) {
    RandomGenerator seeds(seed);
    Generator() = RandomGenerator(seeds.Next());
    Cosmetic() = RandomGenerator(seeds.Next());
}

} // namespace Engine
