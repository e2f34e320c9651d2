#pragma once

#include <string_view>

namespace Yard::YardContent {

inline constexpr std::string_view Wood = "Sandbox/Resources/Wood";
inline constexpr std::string_view Stone = "Sandbox/Resources/Stone";
/// The tag of the hero's bag, which dropped and collected units look for.
inline constexpr std::string_view HeroBagTag = "PlayerResourceInventory";
/// The hero's pouch of stones.
inline constexpr std::string_view HeroPouchTag = "YardHeroPouch";
inline constexpr std::string_view ChestTag = "YardChest";

/// The yard's resources, items, interactions and teams, and the shared assets of the resource system.
void Register();

} // namespace Yard::YardContent
