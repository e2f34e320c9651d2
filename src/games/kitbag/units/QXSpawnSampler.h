#pragma once

#include "engine/scene/Transform.h"
#include "games/kitbag/Namespaces.h"

#include <map>

namespace Kitbag {

/// Picks points along a spawn line so that soldiers who appear together do not land on the same spot.
class QXSpawnSampler {
public:
    using BandKey = std::pair<std::uintptr_t, std::uintptr_t>;

    /// The picks of the last moments on one band, as distances along it.
    class RecentBuffer {
    public:
        void Prune(float cutoffTime);
        /// Infinite when there are no samples.
        float MinDistanceTo(float position) const;
        void Add(float position, float time) { _samples.push_back({position, time}); }

    private:
        struct Sample {
            float Position;
            float Time;
        };

        std::vector<Sample> _samples;
    };

    /// The four points lie along the line in this order. Melee soldiers take its middle.
    static Vec3 GetRandomSpawnPosition(bool isMelee, const Transform& spawnPointMin, const Transform& spawnPointLow,
                                       const Transform& spawnPointHigh, const Transform& spawnPointMax);
    /// The same whichever end comes first.
    static BandKey MakeBandKey(const Transform& a, const Transform& b);

private:
    static constexpr float _minGap = 0.8f;
    static constexpr int _candidates = 6;
    static constexpr float _recentLifetime = 0.5f;
    static constexpr float _jitter = 0.1f;

    static Vec3 SampleBand(const Transform& start, const Transform& end);
    static float PickAwayFrom(const RecentBuffer& recent, float length);

    static inline std::map<BandKey, RecentBuffer> _recentByBand;
};

} // namespace Kitbag
