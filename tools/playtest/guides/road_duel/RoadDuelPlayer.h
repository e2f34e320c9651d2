#pragma once

#include "games/road_duel/towers/RQTowerType.h"
#include "playtest/autoplay/Hands.h"

namespace RQ {
class RQCell;
}

namespace Playtest {

/// Plays the road duel as a sensible person: it follows the lessons, buys a tower whenever it can pay for the next one
/// of its plan and puts it where it does most, takes every power-up that falls, and between matches spends its tokens
/// on the skill tree.
class RoadDuelPlayer {
public:
    RoadDuelPlayer(Stage& stage, bool isIdle) : _stage(stage), _hands(stage), _isIdle(isIdle) {}

    /// `matches` matches from wherever the game stands; one line a match.
    void Play(int matches);
    /// A few moves wherever the game stands; false when there was nothing sensible to do.
    bool MakeSensibleMoves();

private:
    void PlayMatch(int match);
    /// One look at the board, and the touch that it calls for; false when the match has ended.
    bool Step();
    bool FollowLesson();
    bool PlaceLessonTower();
    bool TakePowerUp();
    bool BuyTower();
    bool PlaceTower(RQ::RQTowerType type, const RQ::RQCell& cell);
    bool LeaveEndScreen();
    bool FollowMenuLessons();
    bool SpendTokens();
    bool StartMatch();

    Stage& _stage;
    Hands _hands;
    bool _isIdle;
    /// How many towers of the plan this match has bought.
    int _bought = 0;
};

} // namespace Playtest
