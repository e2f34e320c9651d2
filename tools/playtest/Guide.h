#pragma once

#include "engine/host/GameDefinition.h"
#include "playtest/Target.h"

#include <functional>
#include <optional>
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
    /// Whether a moment at which a player may well press pause has come since the last call: a fall, a victory, a
    /// chest, a purchase. May be empty.
    std::function<bool()> PauseMoment;
    /// The button that pauses, when one is on screen. May be empty.
    std::function<std::optional<Target>()> PauseButton;
    /// Whether such a moment may come within a few frames, such as a castle nearly down. May be empty.
    std::function<bool()> MomentNear;
    /// Where a tap lets the game go on after pause, while pause is open. May be empty.
    std::function<std::optional<Target>()> ResumeButton;

    bool Owns(std::string_view scene) const;
};

} // namespace Playtest
