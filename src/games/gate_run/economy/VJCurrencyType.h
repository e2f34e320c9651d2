/*
 * Lists the currencies that a counter can show, plus an empty choice.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "games/gate_run/Namespaces.h"

namespace VJ {

enum class VJCurrencyType { None = 0, Gold = 10, Diamond = 20 };
ENUM_NAMES(VJCurrencyType, None, Gold, Diamond)

} // namespace VJ
