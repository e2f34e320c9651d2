#pragma once

#include "engine/core/EnumNames.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The kind of an amount. `IAP` only ever says what a store purchase was paid with.
enum class QXCurrencyType {
    None = 0,
    Gold = 10,
    Diamond = 20,
    Token = 30,
    IAP = 100,
};
ENUM_NAMES(QXCurrencyType, None, Gold, Diamond, Token, IAP)

} // namespace Kitbag
