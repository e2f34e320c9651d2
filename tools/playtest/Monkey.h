#pragma once

#include "playtest/Stage.h"

namespace Playtest {

/// Plays without sense: taps, double taps, drags, pauses and clock jumps, mostly on things that react. It uses no keys.
class Monkey {
public:
    explicit Monkey(Stage& stage) : _stage(stage), _chance(stage.Chance) {}

    void Play(double seconds);

private:
    void Act();
    void DoubleTap();
    void Drag();
    void JumpClock();
    void Fight();
    Target AnyButton();
    Target AnyTouchable();
    Target Anywhere();

    Stage& _stage;
    RandomGenerator& _chance;
};

} // namespace Playtest
