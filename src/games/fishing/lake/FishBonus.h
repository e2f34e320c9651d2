#pragma once

#include "engine/core/EnumNames.h"

namespace _Fishing {

/// What a rare fish adds to the viking's axes when he eats it.
enum class FishBonus { None = 0, Fire = 10, Snow = 20, Toxic = 30 };
ENUM_NAMES(FishBonus, None, Fire, Snow, Toxic)

} // namespace _Fishing
