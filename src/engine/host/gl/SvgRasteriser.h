#pragma once

#include "engine/render/Picture.h"

#include <string_view>

namespace Engine {

/// Draws SVG whose width and height are `size`. Needs no graphics context. A failure is logged and gives a marker.
Bitmap RasteriseSvg(std::string_view svg, Vec2i size);

} // namespace Engine
