#pragma once

#include "engine/render/Picture.h"

#include <string_view>

namespace Engine {

/// Draws SVG whose width and height are `size`. Needs no graphics context, and may run on any thread.
/// A failure throws `std::runtime_error`.
Bitmap RasteriseSvg(std::string_view svg, Vec2i size);

} // namespace Engine
