#pragma once

#include "playtest/autoplay/Hands.h"

namespace Playtest {

/// Plays the fishing game as a sensible person: it follows the lesson, casts whenever the hook is back, steers it
/// under the nearest fish, buys the upgrades it can afford between waves and plays the highest level open to it.
class FishingPlayer {
public:
    FishingPlayer(Stage& stage, bool isIdle) : _stage(stage), _hands(stage), _isIdle(isIdle) {}

    /// `runs` levels from the menu; one line a run.
    void Play(int runs);
    /// A few moves wherever the game stands; false when there was nothing sensible to do.
    bool MakeSensibleMoves();

private:
    void PlayRun();
    /// One look at the level, and the touch that it calls for; false when the level has ended.
    bool Step();
    bool FollowLesson();
    bool BuyUpgrades();
    bool Cast();
    bool StartLevel();

    Stage& _stage;
    Hands _hands;
    bool _isIdle;
    std::vector<int> _attempts;
};

} // namespace Playtest
