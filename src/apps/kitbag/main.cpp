/*
 * Plays the kitbag game in a window, with its definition unchanged.
 */
#include "engine/host/window/WindowedGame.h"
#include "games/kitbag/KitbagGame.h"

int main() {
    return Engine::PlayInWindow(Kitbag::Game());
}
