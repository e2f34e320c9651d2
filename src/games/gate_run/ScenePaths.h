#pragma once

namespace VJ::ScenePaths {

/// The game's one scene: the menu and every stage of a run.
inline constexpr const char* Game = "__VJ/Scenes/VJGame";

} // namespace VJ::ScenePaths
