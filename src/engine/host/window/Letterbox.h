#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The area of a window that the game draws on: all of it, or its middle when it is wider than 3:4.
struct Letterbox {
    static Letterbox Fit(Vec2i window) {
        window = glm::max(window, Vec2i(1));
        const int width = std::clamp(window.y * 3 / 4, 1, window.x);
        return {{(window.x - width) / 2, 0}, {width, window.y}};
    }

    /// From the window's pixels, counted from the top left, to the game's, counted from the bottom left.
    Vec2 ToScreen(Vec2 windowPixel) const { return {windowPixel.x - float(Origin.x), float(Size.y) - windowPixel.y}; }

    Vec2i Origin;
    Vec2i Size;
};

} // namespace Engine
