#include "games/kitbag/KitbagGame.h"
#include "playtest/Program.h"

int main(int argumentCount, char** arguments) {
    return Playtest::RunProgram(Kitbag::Game(), argumentCount, arguments);
}
