/*
 * Registers the game with a headless host, runs the checks in turn, then prints the gathered log
 * and exits with 1 if it holds an error, otherwise 0.
 */
#include "content_check/Checks.h"
#include "engine/host/HeadlessGame.h"
#include "games/kitbag/KitbagGame.h"

using namespace Engine;

int main() {
    HeadlessGame game;
    Guarded(Kitbag::Game().Register);
    for (const ContentCheck::Check& check : ContentCheck::Checks())
        Guarded([&] { fmt::print("Checked {} {}\n", check.Run(), check.Subject); });

    int faults = 0;
    for (const LogLine& line : game.Host.Lines) {
        fmt::print("{}\n", line.Text);
        faults += line.Level == LogLevel::Error;
    }
    fmt::print("Faults: {}\n", faults);
    return faults == 0 ? 0 : 1;
}
