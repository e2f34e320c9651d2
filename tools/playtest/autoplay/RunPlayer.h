#pragma once

#include "playtest/autoplay/Packer.h"

namespace Playtest {

struct RunResult {
    /// From 0, as the worlds' files are numbered.
    int World = 0;
    int Attempt = 0;
    bool IsWon = false;
    /// The last one fought, from 1.
    int Wave = 0;
    int WaveCount = 0;
    double Seconds = 0.0;
};

/// Plays the run that the battle scene shows, from wherever it stands until the menu is back.
class RunPlayer {
public:
    explicit RunPlayer(Hands& hands) : _hands(hands), _packer(hands) {}

    /// Nothing for a run that had ended already.
    std::optional<RunResult> Play();

private:
    /// False once the run is over.
    bool ReachNextWave();
    bool IsReadyForPacking();
    void Prepare();
    bool Summon();
    bool TakeUniqueWeapon();
    /// Watches the advert, if there is one, until it has had its effect.
    void AwaitOffer(const std::function<bool()>& isGranted);
    void StartWave();
    void WatchWave();
    void AnswerRevive();
    void LeaveEndScreen();

    Hands& _hands;
    Packer _packer;
    RunResult _result;
    bool _hasAskedForVideoRevive = false;
};

} // namespace Playtest
