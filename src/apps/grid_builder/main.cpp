#include "engine/host/window/WindowedGame.h"
#include "games/kitbag/KitbagGame.h"
#include "games/kitbag/ScenePaths.h"

int main() {
    Engine::GameDefinition tool = Kitbag::Game();
    tool.Title = "Kitbag grid builder";
    // A folder of its own, so that the tool can run beside the game.
    tool.DataFolderName = "KitbagGridBuilder";
    tool.FirstScene = Kitbag::ScenePaths::GridBuilder;
    return Engine::PlayInWindow(tool);
}
