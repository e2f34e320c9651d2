#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Measures each wave for the analytics; it changes nothing in play.
class QXDifficultyManager : public Component {
public:
    Ref<Transform> _leftBound;
    Ref<Transform> _rightBound;
    bool _useUnscaledTime = true;

    /// In whole seconds.
    int WaveDuration() const { return _waveDuration; }
    int SoftCurrencyUsedOnWave() const { return _softCurrencyUsedOnWave; }
    void SetSoftCurrencyUsedOnWave(int gold) { _softCurrencyUsedOnWave = gold; }
    int HardCurrencyUsedOnWave() const { return _hardCurrencyUsedOnWave; }
    void SetHardCurrencyUsedOnWave(int diamonds) { _hardCurrencyUsedOnWave = diamonds; }

    void OnPrepPhaseStarted() { _softCurrencyUsedOnWave = _hardCurrencyUsedOnWave = 0; }
    void OnWaveStarted();
    /// Where the soldiers died on average: from -10 at the castle to 10 at the enemy's side.
    float OnWaveFinished();
    void AddDeathEntry(float position);

    void ResetWaveScore() { _soldierDeathPositions.clear(); }
    void StartTimer();
    void StopTimer();

private:
    double Now() const { return _useUnscaledTime ? Time::PreciseRealNow() : Time::PreciseNow(); }

    int _waveDuration = 0;
    int _softCurrencyUsedOnWave = 0;
    int _hardCurrencyUsedOnWave = 0;
    std::vector<float> _soldierDeathPositions;
    double _waveStartTime = 0.0;
    bool _timerRunning = false;
};

} // namespace Kitbag
