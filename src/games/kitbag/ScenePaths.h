/*
 * Holds the path strings that tie each scene to its builder and name the scene to start with.
 */
#pragma once

namespace Kitbag::ScenePaths {

inline constexpr const char* Loader = "GameLoader/Scenes/Loader";
inline constexpr const char* MainMenu = "__QX/Scenes/QXMainMenu";
inline constexpr const char* Battle = "__QX/Scenes/QXGame";
inline constexpr const char* GridBuilder = "__QX/Scenes/QXGridBuilder";

} // namespace Kitbag::ScenePaths
