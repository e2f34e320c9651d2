#pragma once

#include "playtest/Stage.h"

namespace Playtest {

/// Plays without sense: taps, double taps, drags, pauses and clock jumps, mostly on things that react. It uses no keys.
/// At the moments that the game names it presses pause, and while one is near it may flick pause open and shut so that
/// the moment comes in the frame pause opens. It fails when nothing on screen or in the store has changed
/// for a long time, which is a lock.
class Monkey {
public:
    explicit Monkey(Stage& stage) : _stage(stage), _chance(stage.Chance) {}

    void Play(double seconds);

private:
    void Act();
    /// Presses pause once a moment comes meanwhile. When one is near it may flick pause instead.
    void Idle(double seconds);
    /// Holds a finger on pause, and lifts it once a moment has come or the time is up.
    void HoldPause();
    /// While a moment is near: opens pause and lets the game go on, over and over, until one comes.
    void FlickPause();
    std::optional<Target> PauseButton() const;
    void WatchForLock();
    void DoubleTap();
    void Drag();
    void JumpClock();
    void Fight();
    Target AnyButton();
    Target AnyTouchable();
    Target Anywhere();

    Stage& _stage;
    RandomGenerator& _chance;
    std::size_t _lastLook = 0;
    int _lastChangeFrame = 0;
};

} // namespace Playtest
