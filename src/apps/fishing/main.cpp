/*
 * Hands the fishing game's definition to the window host and returns its result.
 */
#include "engine/host/window/WindowedGame.h"
#include "games/fishing/FishingGame.h"

int main() {
    return Engine::PlayInWindow(_Fishing::Game());
}
