/*
 * Plays the sample game in a window and returns its result.
 */
#include "engine/host/window/WindowedGame.h"
#include "sample_game/SampleGame.h"

int main() {
    return Engine::PlayInWindow(Sample::Game());
}
