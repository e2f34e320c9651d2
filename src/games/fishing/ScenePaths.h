#pragma once

namespace _Fishing::ScenePaths {

/// The level list; the program opens it first and every finished level returns to it.
inline constexpr const char* MainMenu = "_Fishing/Scenes/MainMenu";
/// One level: the shore with the viking, the lake with the hook.
inline constexpr const char* Game = "_Fishing/Scenes/Game";

} // namespace _Fishing::ScenePaths
