/*
 * Spreads spawn points along a line by remembering the latest picks on each stretch of it. A
 * request chooses a stretch, forgets its outdated picks, draws a place away from the others,
 * jitters it and records the result for the next request. The memory is static, so all callers
 * share it.
 */
#include "games/kitbag/units/QXSpawnSampler.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <bit>

namespace Kitbag {
namespace {

constexpr float ShortestBand = 0.00001f;

} // namespace

void QXSpawnSampler::RecentBuffer::Prune(float cutoffTime) {
    std::erase_if(_samples, [cutoffTime](const Sample& sample) { return sample.Time < cutoffTime; });
}

float QXSpawnSampler::RecentBuffer::MinDistanceTo(float position) const {
    float distance = std::numeric_limits<float>::infinity();
    for (const Sample& sample : _samples)
        distance = std::min(distance, std::abs(sample.Position - position));
    return distance;
}

Vec3 QXSpawnSampler::GetRandomSpawnPosition(bool isMelee, const Transform& spawnPointMin,
                                            const Transform& spawnPointLow, const Transform& spawnPointHigh,
                                            const Transform& spawnPointMax) {
    if (isMelee)
        return SampleBand(spawnPointLow, spawnPointHigh);
    // Shooters take either stretch with equal odds, whatever the lengths, so the shorter one fills
    // more densely.
    return Random::Value() < 0.5f ? SampleBand(spawnPointMin, spawnPointLow) : SampleBand(spawnPointLow, spawnPointMax);
}

QXSpawnSampler::BandKey QXSpawnSampler::MakeBandKey(const Transform& a, const Transform& b) {
    const auto first = std::bit_cast<std::uintptr_t>(&a), second = std::bit_cast<std::uintptr_t>(&b);
    // Compared as integers, since `<` on pointers to unrelated objects promises no consistent
    // order.
    return {std::min(first, second), std::max(first, second)};
}

Vec3 QXSpawnSampler::SampleBand(const Transform& start, const Transform& end) {
    const float length = glm::distance(start.Position(), end.Position());
    // Keeps the division by the length below from dividing by zero when the ends coincide.
    if (length <= ShortestBand)
        return start.Position();
    RecentBuffer& recent = _recentByBand[MakeBandKey(start, end)];
    recent.Prune(Time::Now() - _recentLifetime);
    const float pick = PickAwayFrom(recent, length);
    // The jitter is at most 0.1 either way and may leave the stretch, hence the clamp: a pick of
    // 0.05 with a jitter of -0.1 ends at 0, not at -0.05.
    const float along = std::clamp(pick + (2.f * Random::Value() - 1.f) * _jitter, 0.f, length);
    recent.Add(along, Time::Now());
    return Lerp(start.Position(), end.Position(), along / length);
}

/// The first draw that keeps the gap, or else the one that comes closest to keeping it.
float QXSpawnSampler::PickAwayFrom(const RecentBuffer& recent, float length) {
    float best = 0.f, bestGap = -1.f;
    // Starting at -1, bestGap lets the first draw win in any case. Without recent picks its gap is
    // infinite and the loop ends there; on a crowded stretch it gives up after six draws, so a
    // spawn never stalls.
    for (int i = 0; i < _candidates && bestGap < _minGap; ++i) {
        const float candidate = length * Random::Value();
        if (const float gap = recent.MinDistanceTo(candidate); gap > bestGap)
            best = candidate, bestGap = gap;
    }
    return best;
}

} // namespace Kitbag
