#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class BattleCamera;
class QXGameManager;
class WaveReporter;

/// Takes the run controller's world through its waves: preparation, battle, celebration, and again until the victory.
class WaveLoop : public Tracked {
public:
    WaveLoop(QXGameManager& game, BattleCamera& camera, WaveReporter& reporter)
        : _game(game), _camera(camera), _reporter(reporter) {}

    Routine GameFlow();

    /// Lets the prepared wave begin.
    void Start();
    bool IsWaveUnsaved() const { return _isWaveUnsaved; }

private:
    void PrepareWave();
    /// Answers how long the refund of the board takes.
    float AcceptStart();
    void BeginWave();
    void CurrentWaveFinished();
    Routine FinishWave();
    void CelebrateWave();
    void ReturnToPreparation();

    bool WasRevived() const;
    bool HasWonWorld() const;
    void ChangeVisuals(bool isBattlePhase);
    void ShowButtons(bool shown);

    QXGameManager& _game;
    BattleCamera& _camera;
    WaveReporter& _reporter;
    bool _isWaveUnsaved = false;
    bool _currentWaveFinished = false;
};

} // namespace Kitbag
