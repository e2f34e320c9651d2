#pragma once

#include "engine/render/Sprite.h"

#include <vector>

namespace Engine::SpriteCatalog {

/// Every drawing in and below a content folder ("" for all), in every combination of its variants.
std::vector<Sprite> List(std::string_view folder = "");

/// Loads and rasterises them all, logging an error for each that is broken or blank. Returns how many it looked at.
int CheckAll();
/// The same for every sprite that tables, scenes or code have named so far and that the catalogue lacks, such as a
/// misspelt icon or a variant that its drawing does not declare.
int CheckNamed();

} // namespace Engine::SpriteCatalog
