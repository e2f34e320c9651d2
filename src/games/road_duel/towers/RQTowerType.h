/*
 * Lists the kinds of tower, with None for a type not set.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace RQ {

enum class RQTowerType { None = 0, Attack = 10, Slow = 20, Gold = 30 };
ENUM_NAMES(RQTowerType, None, Attack, Slow, Gold)

} // namespace RQ
