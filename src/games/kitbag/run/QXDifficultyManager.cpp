/*
 * Collects where soldiers die during a battle and turns the mean into a score, while timing the
 * wave.
 */
#include "games/kitbag/run/QXDifficultyManager.h"

#include "framework/utils/DruneMath.h"
#include "games/kitbag/run/QXGameManager.h"

#include <numeric>

namespace Kitbag {
namespace {

constexpr float BestScore = 10.f;

} // namespace

void QXDifficultyManager::OnWaveStarted() {
    ResetWaveScore();
    StartTimer();
}

float QXDifficultyManager::OnWaveFinished() {
    if (_soldierDeathPositions.empty())
        return 0.f;
    StopTimer();
    // The 0.0 makes the sum a double; a plain 0 would cut each step to an integer.
    const double sum = std::accumulate(_soldierDeathPositions.begin(), _soldierDeathPositions.end(), 0.0);
    const auto mean = float(sum / double(_soldierDeathPositions.size()));
    // With bounds at -20 and 20, a mean of 10 scores 5.
    return DruneMath::Remap(mean, _leftBound->Position().x, _rightBound->Position().x, -BestScore, BestScore);
}

void QXDifficultyManager::AddDeathEntry(float position) {
    if (QXGameManager::Instance()->IsBattleStarted())
        _soldierDeathPositions.push_back(position);
}

void QXDifficultyManager::StartTimer() {
    _timerRunning = true;
    _waveStartTime = Now();
    _waveDuration = 0;
}

void QXDifficultyManager::StopTimer() {
    // Only the first stop after a start sets the duration; later ones leave it alone.
    if (std::exchange(_timerRunning, false))
        _waveDuration = std::max(0, RoundToInt(Now() - _waveStartTime));
}

} // namespace Kitbag
