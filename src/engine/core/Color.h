/*
 * Holds a colour as four floats, nominally 0 to 1, and does arithmetic on them. The operators
 * treat alpha like the other channels and do not clamp, so sums can leave the range; writing to
 * hex brings them back into it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct Color {
    float R = 1.f;
    float G = 1.f;
    float B = 1.f;
    float A = 1.f;

    // Bits above the lowest 24 are ignored. 0xFF8000 gives 1, 128 / 255 = 0.502 and 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
        return {float(rgb >> 16 & 255) / 255.f, float(rgb >> 8 & 255) / 255.f, float(rgb & 255) / 255.f, alpha};
    }
    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    /// "#RRGGBBAA".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator+(Color o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(Color o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
    // The comparison is exact, so a colour that has been through hex text may differ: 0.5 falls
    // between two of the 255 steps.
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color Clear{0.f, 0.f, 0.f, 0.f};
inline constexpr Color Black{0.f, 0.f, 0.f};
inline constexpr Color White{1.f, 1.f, 1.f};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Red{1.f, 0.f, 0.f};
inline constexpr Color Green{0.f, 1.f, 0.f};
inline constexpr Color Blue{0.f, 0.f, 1.f};
inline constexpr Color Yellow{1.f, 0.92f, 0.016f};
} // namespace Colors

} // namespace Engine
