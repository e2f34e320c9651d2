#pragma once

#include "engine/host/GameDefinition.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

class Stage;
class Words;

/// What playtest knows of one program: the game it starts, the scenes that belong to it, and how to play it with sense.
struct Guide {
    Engine::GameDefinition Game;
    /// The starts of the paths of the scenes that `launch SCENE` may name for this program.
    std::vector<std::string> ScenePrefixes;
    /// `autoplay ...`; empty for a game without a sensible player.
    std::function<void(Stage&, Words&)> Autoplay;
    /// A few sensible moves, which `monkey` makes now and then where chance alone gets nowhere; false when there was
    /// nothing sensible to do. May be empty.
    std::function<bool(Stage&)> SensibleMoves;

    bool Owns(std::string_view scene) const;
};

} // namespace Playtest
