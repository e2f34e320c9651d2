#pragma once

#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The top of a page passes under the awning. A section that is snapped to comes to rest this far down.
inline constexpr float ShopAwningHeight = 100.f;

/// Registers the shop's tables, and the pages, sections and cards that they name.
void RegisterShop();

} // namespace Kitbag
