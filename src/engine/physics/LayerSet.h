/*
 * Keeps the layers as one bit each in a 32-bit word, so that testing, changing and comparing sets
 * are plain integer operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

/// Some of the 32 layers that objects can be on: `LayerSet{14, 15}`.
class LayerSet {
public:
    static constexpr int LayerCount = 32;

    constexpr LayerSet() = default;
    constexpr LayerSet(std::initializer_list<int> layers) {
        for (int layer : layers)
            Set(layer, true);
    }
    static constexpr LayerSet FromBits(std::uint32_t bits) {
        LayerSet set;
        set._bits = bits;
        return set;
    }
    static constexpr LayerSet All() { return FromBits(~0u); }

    constexpr bool Contains(int layer) const { return (_bits & BitOf(layer)) != 0; }
    constexpr void Set(int layer, bool isIn) { _bits = isIn ? _bits | BitOf(layer) : _bits & ~BitOf(layer); }
    constexpr bool operator==(const LayerSet&) const = default;

private:
    // A layer outside 0 to 31 gets no bit, so Contains is false for it and Set changes nothing.
    // Shifting by such a number would be undefined.
    static constexpr std::uint32_t BitOf(int layer) { return layer >= 0 && layer < LayerCount ? 1u << layer : 0u; }

    std::uint32_t _bits = 0;
};

} // namespace Engine
