/*
 * Plays the road duel game in a window, with its definition unchanged.
 */
#include "engine/host/window/WindowedGame.h"
#include "games/road_duel/RoadDuelGame.h"

int main() {
    return Engine::PlayInWindow(RQ::Game());
}
