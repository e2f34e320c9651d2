/*
 * Turns ranks into hues and skin names into sprites by table lookup.
 */
#include "widgets/Look.h"

#include <array>

namespace Widgets {

Hue RarityHue(int rank) {
    constexpr std::array Hues{Hue::Grey, Hue::Green, Hue::Blue, Hue::Purple, Hue::Yellow};
    return Hues[std::size_t(std::clamp(rank, 0, int(Hues.size()) - 1))];
}

Sprite Skin(std::string_view name) {
    return "widgets/" + std::string(name);
}

Sprite Skin(std::string_view name, Hue hue) {
    // Must keep the order of `Hue`, whose value is the index: Purple is 3.
    constexpr std::array Variants{"yellow", "green", "blue", "purple", "red", "grey", "slate"};
    return Skin(name).With(Variants[std::size_t(hue)]);
}

} // namespace Widgets
