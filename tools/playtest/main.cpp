/*
 * Hands a list of guides and the untouched command line to RunProgram, whose return value becomes
 * the exit code.
 */
#include "playtest/Program.h"
#include "playtest/guides/FishingGuide.h"
#include "playtest/guides/GateRunGuide.h"
#include "playtest/guides/KitbagGuide.h"
#include "playtest/guides/RoadDuelGuide.h"
#include "playtest/guides/SandboxGuide.h"

int main(int argumentCount, char** arguments) {
    // The braces build the guides from left to right, all before RunProgram begins.
    return Playtest::RunProgram({Playtest::KitbagGuide(), Playtest::GateRunGuide(), Playtest::RoadDuelGuide(),
                                 Playtest::FishingGuide(), Playtest::SandboxGuide()},
                                argumentCount, arguments);
}
