/*
 * Hands this game's definition to the window host and returns its result.
 */
#include "engine/host/window/WindowedGame.h"
#include "games/gate_run/GateRunGame.h"

int main() {
    return Engine::PlayInWindow(VJ::Game());
}
