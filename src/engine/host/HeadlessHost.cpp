#include "engine/host/HeadlessHost.h"

#include "engine/core/Time.h"

namespace Engine {

std::int64_t HeadlessHost::UtcMilliseconds() const {
    return Device.StartUtcMilliseconds + std::llround(Time::PreciseRealNow() * 1000.0);
}

void HeadlessHost::FillWithEntropy(std::span<std::uint8_t> bytes) {
    // The clock is mixed in so that a later launch with the same seed draws other identifiers.
    RandomGenerator generator(_entropy.Next() ^ std::uint64_t(UtcMilliseconds()));
    for (std::uint8_t& byte : bytes)
        byte = std::uint8_t(generator.Next());
}

} // namespace Engine
