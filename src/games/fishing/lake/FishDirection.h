#pragma once

#include "engine/core/EnumNames.h"

namespace _Fishing {

/// The way a fish swims first from its spawn place; only Left and Right are supported.
enum class FishDirection { Left = 0, Right = 1, Up = 2, Down = 3 };
ENUM_NAMES(FishDirection, Left, Right, Up, Down)

} // namespace _Fishing
