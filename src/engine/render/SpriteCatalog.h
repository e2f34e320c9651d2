#pragma once

#include "engine/render/Sprite.h"

#include <vector>

namespace Engine::SpriteCatalog {

/// Every drawing in and below a content folder ("" for all), in every combination of its variants.
std::vector<Sprite> List(std::string_view folder = "");

/// Loads and rasterises them all, logging an error for each that is broken or blank. Returns how many it looked at.
int CheckAll();

} // namespace Engine::SpriteCatalog
