#pragma once

#include <string_view>

namespace Yard::YardContent {

inline constexpr std::string_view Wood = "Sandbox/Resources/Wood";
inline constexpr std::string_view Stone = "Sandbox/Resources/Stone";
/// The tag of the hero's bag, which dropped and collected units look for.
inline constexpr std::string_view HeroBagTag = "PlayerResourceInventory";
inline constexpr std::string_view ChestTag = "YardChest";

/// The yard's resources and the shared assets of the resource system.
void Register();

} // namespace Yard::YardContent
