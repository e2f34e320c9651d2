/*
 * Keeps picture paths as named constants, so that the scene builders can refer to a picture
 * without repeating its path. The constants are plain text that turns into a Sprite where it is
 * used, so a mistyped path still compiles. Pictures that depend on a gate type come from GateIcon
 * instead.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "games/gate_run/gates/VJGateType.h"
#include "games/gate_run/run/VJChestReward.h"

namespace VJ::GameArt {

inline constexpr const char* Gold = "gate_run/art/icons/gold";
inline constexpr const char* Diamond = "gate_run/art/icons/diamond";
inline constexpr const char* Energy = "gate_run/art/icons/energy";
inline constexpr const char* Arrow = "gate_run/art/icons/arrow";
inline constexpr const char* Armor = "gate_run/art/icons/armor";
inline constexpr const char* Attack = "gate_run/art/icons/attack";
inline constexpr const char* Health = "gate_run/art/icons/health";
inline constexpr const char* Bomb = "gate_run/art/icons/bomb";
inline constexpr const char* Settings = "gate_run/art/icons/settings";
inline constexpr const char* Lock = "gate_run/art/icons/lock";
inline constexpr const char* Chest = "gate_run/art/chest/chest";
inline constexpr const char* ClosedChest = "gate_run/art/chest/closed";
inline constexpr const char* ChestLid = "gate_run/art/chest/lid";
// The two cards share one base path; the part after the @ tells them apart.
inline constexpr const char* CoinCard = "gate_run/art/cards/reward@coin";
inline constexpr const char* SkillCard = "gate_run/art/cards/reward@skill";

/// The tab bar's pictures.
inline constexpr const char* BattleTab = "gate_run/art/icons/battle";
// The tab has its own picture, separate from Chest above.
inline constexpr const char* ChestTab = "gate_run/art/icons/chest-tab";
inline constexpr const char* SkillsTab = "gate_run/art/icons/skills";

/// The picture of a gate type, in the top bar.
Engine::Sprite GateIcon(VJGateType type);

} // namespace VJ::GameArt
