/*
 * Writes the wave counter from the game manager's state and moves the fill towards the enemy
 * controller's progress.
 */
#include "games/kitbag/run/QXProgressBar.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/run/QXEnemyAIController.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {
namespace {

constexpr float FillSeconds = 0.1f;

} // namespace

void QXProgressBar::RefreshWaveText(bool plusOne) {
    const int waveCount = int(QXGameManager::CurrentWaveConfig().Waves.size());
    // The index counts from zero: index 2 shows 3, or 4 with plusOne. On the last of 10 waves
    // plusOne would give 11, which the min holds at 10.
    const int wave = QXGameManager::CurrentWaveIndex() + (plusOne ? 2 : 1);
    _waveTextTranslator->SetFormatValues({std::min(wave, waveCount), waveCount});
    _waveTextTranslator->Translate();
}

void QXProgressBar::UpdateProgress() {
    _fillTween.Kill();
    _fillTween = FillTo(_fill, QXGameManager::Instance()->EnemyAIController->WaveProgress(), FillSeconds);
}

} // namespace Kitbag
