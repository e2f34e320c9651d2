/*
 * Converts colours from and to hexadecimal text.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stops at the first character that is no hex digit. Overlong numbers and a lone "#" get past
    // this test and are turned away by the length below.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    switch (text.size() - 1) {
    // Each digit is doubled: "#f80" becomes FF8800.
    case 3: return Hex((bits >> 8 & 15) * 0x110000 + (bits >> 4 & 15) * 0x1100 + (bits & 15) * 0x11);
    case 6: return Hex(bits);
    case 8: return Hex(bits >> 8, float(bits & 255) / 255.f);
    default: return std::nullopt;
    }
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.f); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A));
}

} // namespace Engine
