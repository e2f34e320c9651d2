#pragma once

#include "playtest/autoplay/Hands.h"

namespace Playtest {

/// Plays the gate-run game as a sensible person: it follows the tutorials, casts what is ready, takes the strongest
/// offers and gates, and between runs spends on gold upgrades, skills and chests.
class GateRunPlayer {
public:
    GateRunPlayer(Stage& stage, bool isIdle) : _stage(stage), _hands(stage), _isIdle(isIdle) {}

    /// Until `worlds` worlds are won; one line a run.
    void Play(int worlds);
    /// A few moves wherever the game stands; false when there was nothing sensible to do.
    bool MakeSensibleMoves();

private:
    struct Run {
        int World = 0;
        int Stages = 0;
        double StartSeconds = 0.0;
    };

    void PlayRun(Run& run);
    /// One look at the run, and the touch that it calls for; false when the run has ended.
    bool Step();
    bool TapTutorialHand();
    bool CastSkill();
    bool TakeOffer();
    bool PickGate();
    bool LeaveEndScreen();
    void SpendInMenu();
    void BuyUpgrades();
    void UpgradeSkills();
    void BuyChests();
    bool StartRun();

    Stage& _stage;
    Hands _hands;
    bool _isIdle;
    std::vector<int> _attempts;
};

} // namespace Playtest
