/*
 * Sets the front fill at once and lets the rear one follow. Each change restarts a waiting time,
 * which the late frames count down until `CatchUp` starts the tween; then the ticks pause until
 * the next change.
 */
#include "framework/feedback/HealthBar.h"

#include "engine/tween/Tweens.h"
#include "framework/utils/StringExtensions.h"

namespace Drune {

void HealthBar::RefreshHealthBarWithCurrentHP(float currentHP, float maxHP) {
    // A maximum of 0 gives an empty bar instead of a division by zero.
    SetHealthBarPercentage(maxHP == 0.f ? 0.f : currentHP / maxHP);
    // Whoever still stands shows at least 1.
    std::string text =
        currentHP <= 0.f ? "0" : StringExtensions::ToAbbreviatedString(FloorToInt(std::max(currentHP, 1.f)));
    if (_showMaxHealth)
        text += "/" + StringExtensions::ToAbbreviatedString(TruncateToInt(maxHP));
    _healthText->SetText(text);
}

void HealthBar::SetHealthBarPercentage(float percentage) {
    _foregroundImage->SetFillAmount(percentage);
    _isBufferingCompleted = false;
    // Hits less than this time apart keep pushing the catch-up back, so the trail shows their sum.
    _bufferTimer = _bufferWaitTime;
    ResumeTicks(LateTick);
}

/// A bar that has caught up waits for the next change.
void HealthBar::OnLateFrame() {
    if (_isBufferingCompleted)
        PauseTicks(LateTick);
    else if (_bufferTimer < 0.f)
        CatchUp();
    else
        _bufferTimer -= Time::Delta();
}

void HealthBar::CatchUp() {
    _bufferTween.Kill();
    _bufferTween =
        FillTo(_bufferImage, _foregroundImage->FillAmount(), _bufferLerpDuration).With(_bufferEase).OwnedBy(this);
    _isBufferingCompleted = true;
}

} // namespace Drune
