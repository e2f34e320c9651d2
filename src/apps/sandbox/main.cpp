/*
 * Plays the sandbox game in a window, with its definition unchanged.
 */
#include "engine/host/window/WindowedGame.h"
#include "games/sandbox/SandboxGame.h"

int main() {
    return Engine::PlayInWindow(Yard::Game());
}
