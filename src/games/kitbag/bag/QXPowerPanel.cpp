/*
 * Keeps two totals, power and health, and animates their labels when a recount changes them. A
 * finished drop hides the previews and starts a delayed Recount; during a drag RefreshAmountsDry
 * compares a forecast with the totals of the last recount. Both paths get their figures from
 * ArmyForecast.
 */
#include "games/kitbag/bag/QXPowerPanel.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "framework/utils/StringExtensions.h"
#include "framework/utils/TextCounterTweens.h"
#include "games/kitbag/bag/ArmyForecast.h"
#include "games/kitbag/bag/Probe.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

namespace {

constexpr float FramesToSettle = 5.f;
constexpr int FirstAbbreviatedAmount = 1000;
constexpr float CountSeconds = 0.5f;
constexpr float PunchStrength = 0.2f;
constexpr float PunchSeconds = 0.2f;
constexpr int PunchVibrato = 5;
constexpr float PunchDelay = 0.4f;

} // namespace

void QXPowerPanel::OnStart() {
    _amountTextInitialScale = _powerAmountText->Object().LocalScale();
    QXInputManager::OnInputFinished.Subscribe(this, &QXPowerPanel::RefreshAmounts);
}

void QXPowerPanel::RefreshAmounts() {
    _powerChangeText->Object().SetActive(false);
    _healthChangeText->Object().SetActive(false);
    // The wait is worked out from the current frame: at 60 frames a second it is 5 / 60, about
    // 0.08 seconds.
    After(this, FramesToSettle * Time::Delta(), [this] { Recount(); });
}

void QXPowerPanel::Recount() {
    const ArmyTotals totals = ArmyForecast(QXGridManager::BattleGrid()).Totals();
    ShowTotal(_power, _powerAmountText, totals.Power);
    ShowTotal(_health, _healthAmountText, totals.Health);
}

void QXPowerPanel::ShowTotal(Total& total, Ref<Label> text, int amount) const {
    const int before = std::exchange(total.Amount, amount);
    if (amount == before)
        return;
    // An older count would go on writing over the new text, also when that is set directly: 999 is
    // counted to, 1000 is abbreviated at once.
    total.Counter.Kill();
    if (amount < FirstAbbreviatedAmount)
        total.Counter = TextCounterTweens::TweenCounter(text, before, amount, CountSeconds, Ease::OutCubic);
    else
        text->SetText(StringExtensions::ToAbbreviatedString(amount));
    // Completing the old punch restores the scale, so that quick changes do not add up to a
    // swollen label.
    total.Punch.Complete();
    total.Punch = PunchScale(text, PunchStrength, PunchSeconds, PunchVibrato)
                      .Delay(PunchDelay)
                      .OnComplete([text, scale = _amountTextInitialScale] { text->Object().SetLocalScale(scale); });
}

void QXPowerPanel::RefreshAmountsDry() {
    const Ref<IPlaceable> dragged = QXGameManager::Instance()->InputManager->CurrentPlaceable();
    // A cell piece gets no preview; the change labels stay as they are.
    if (!dragged || dragged->IsCell())
        return;
    QXCell* pivot = ProbeBehind<QXCell>(dragged->GetObject().Position(), _cellLayer);
    const ArmyForecast forecast(QXGridManager::BattleGrid(), *dragged, pivot);
    const ArmyTotals totals = forecast.Totals();
    ShowChange(*_powerChangeText, totals.Power - _power.Amount, forecast.IsMerge());
    ShowChange(*_healthChangeText, totals.Health - _health.Amount, forecast.IsMerge());
}

void QXPowerPanel::ShowChange(Label& text, int change, bool isMerge) const {
    text.Object().SetActive(change != 0);
    // A negative number brings its own sign: 12 gives "+12" and -5 gives "-5". A change of 0 hides
    // the label, even for a merge.
    text.SetText(isMerge ? "MERGE" : Format("{0}{1}", change > 0 ? "+" : "", change));
    text.SetColor(isMerge || change > 0 ? _green : _red);
}

} // namespace Kitbag
