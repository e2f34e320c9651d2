#pragma once

#include "engine/core/EnumNames.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The uniforms of the two sides. Their names are variants of the hero art.
enum class QXHeroSkinType {
    Player_Regular = 0,
    Player_Space = 10,
    Player_PostApocalyptic = 20,
    Enemy_Regular = 1000,
    Enemy_Bandanna = 1010,
    Enemy_SpikeHelmet = 1020,
    Enemy_Glass = 1030,
    Enemy_PostApocalyptic = 1040,
};
ENUM_NAMES(QXHeroSkinType, Player_Regular, Player_Space, Player_PostApocalyptic, Enemy_Regular, Enemy_Bandanna,
           Enemy_SpikeHelmet, Enemy_Glass, Enemy_PostApocalyptic)

} // namespace Kitbag
