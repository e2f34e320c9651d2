#pragma once

#include "playtest/Stage.h"

#include <span>

namespace Playtest {

/// A command of the script language, other than those that start and end the game's process.
struct Command {
    enum class Scope {
        /// Runs in the game's process, or in the script's while there is no game.
        Game,
        /// Changes the device: runs in both, so that later launches inherit what it set, statics included.
        Device,
    };

    std::string_view Name;
    void (*Run)(Stage& stage, Words& words);
    Scope Where = Scope::Game;
};

/// Takes the command's name from the words; fails when there is no such command.
const Command& TakeCommand(Words& words);
void RunCommand(Stage& stage, std::string_view line);

} // namespace Playtest
