#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "games/kitbag/Namespaces.h"
#include "games/kitbag/ScenePaths.h"

/// A cheat asks before it touches a scene's objects; the wrong scene is logged as an error.
namespace Kitbag::CheatScene {

inline void ReportNotInMenu() {
    Log::Error("[ZELKOV-QA] This function needs to be used in main menu.");
}

inline bool RequireMenu() {
    const bool isMenu = Scenes::CurrentPath() == ScenePaths::MainMenu;
    if (!isMenu)
        ReportNotInMenu();
    return isMenu;
}

inline bool RequireBattle() {
    const bool isBattle = Scenes::CurrentPath() == ScenePaths::Battle;
    if (!isBattle)
        Log::Error("[ZELKOV-QA] This function needs to be used in game.");
    return isBattle;
}

} // namespace Kitbag::CheatScene
