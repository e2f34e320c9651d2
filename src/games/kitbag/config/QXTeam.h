#pragma once

#include "engine/core/EnumNames.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The side that a unit fights for.
enum class QXTeam {
    Player = 0,
    Enemy = 1,
};
ENUM_NAMES(QXTeam, Player, Enemy)

} // namespace Kitbag
