#include "engine/host/window/WindowedGame.h"
#include "games/road_duel/RoadDuelGame.h"
#include "games/road_duel/ScenePaths.h"

int main() {
    Engine::GameDefinition tool = RQ::Game();
    tool.Title = "Road Duel grid builder";
    // A folder of its own, so that the tool can run beside the game.
    tool.DataFolderName = "RoadDuelGridBuilder";
    tool.FirstScene = RQ::ScenePaths::GridBuilder;
    return Engine::PlayInWindow(tool);
}
