#pragma once

namespace RQ::ScenePaths {

/// One match on a level's board.
inline constexpr const char* Game = "__RQ/Scenes/RQGame";
/// The first scene: heroes, the skill tree, and the way into a match.
inline constexpr const char* MainMenu = "__RQ/Scenes/RQMainMenu";
/// The layout tool, which makes and edits level files.
inline constexpr const char* GridBuilder = "__RQ/Scenes/RQGridBuilder";

} // namespace RQ::ScenePaths
