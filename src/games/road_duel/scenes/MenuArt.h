/*
 * Keeps the menu's image paths in one place and derives a hero's three pictures from the theme's
 * name.
 */
#pragma once

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "games/road_duel/grid/RQGridData.h"

namespace RQ::MenuArt {

inline constexpr const char* BattleTab = "road_duel/art/menu/battle";
inline constexpr const char* SkillsTab = "road_duel/art/menu/skills";
inline constexpr const char* Backdrop = "road_duel/art/backdrops/menu";

// The file name ends in NameOf(theme), so renaming a theme means renaming its pictures here, in
// FullBody and in EndIcon.
inline Engine::Sprite Portrait(RQTheme theme) {
    return fmt::format("road_duel/art/heroes/portrait-{}", NameOf(theme));
}
inline Engine::Sprite FullBody(RQTheme theme) {
    return fmt::format("road_duel/art/heroes/full-{}", NameOf(theme));
}
inline Engine::Sprite EndIcon(RQTheme theme) {
    return fmt::format("road_duel/art/heroes/end-{}", NameOf(theme));
}

} // namespace RQ::MenuArt
