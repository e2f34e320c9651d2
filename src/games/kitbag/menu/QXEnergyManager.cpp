/*
 * Runs the energy reserve for the menu: it polls regeneration and the daily resets once a second,
 * draws the counter, timer and buttons, and handles refills by diamonds or rewarded video. Init
 * must come first, because it builds the reserve from the component's settings and starts the
 * polling. Changes go to the reserve, and the UI is then redrawn from it. Gains of energy also
 * refresh the world selector, so the menu instance must exist by then.
 */
#include "games/kitbag/menu/QXEnergyManager.h"

#include "engine/tween/Tweens.h"
#include "framework/feedback/SoundManager.h"
#include "framework/feedback/UIParticleController.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "publisher/Services.h"

namespace Kitbag {
namespace {

constexpr std::string_view GrantDateKey = "EnergyPack_LastGrantDateLocal";
constexpr std::string_view VideoCountKey = "EnergyRV_UsedCount";
constexpr std::string_view VideoDateKey = "EnergyRV_LastDateLocal";
constexpr std::string_view DateFormat = "yyyy-MM-dd";
constexpr float TickSeconds = 1.f;
constexpr float PopupScale = 1.2f;
constexpr float PopupSeconds = 0.2f;
constexpr int IconsPerVideo = 5;

/// A date that is missing or unreadable is long past.
bool IsBeforeToday(std::string_view dateKey) {
    // The comparison is by calendar day, not by 24 hours. A stored date later than today does not
    // count as past.
    return DateTime::Parse(Prefs::GetString(dateKey), DateFormat).value_or(DateTime()) < DateTime::Today();
}

void StoreToday(std::string_view dateKey) {
    Prefs::SetString(dateKey, DateTime::Today().ToText(DateFormat));
}

void RefreshWorldSelector() {
    QXMainMenu::Instance->WorldSelectorUI->RefreshMainMenuElements();
}

} // namespace

std::string QXEnergyManager::FormatTime(TimeSpan duration) {
    // The hours are the total, not the part within a day: 26 hours and 5 minutes read 26:05:00.
    if (duration.TotalHours() >= 1.0)
        return Format("{0:00}:{1:00}:{2:00}", int(duration.TotalHours()), duration.Minutes(), duration.Seconds());
    return Format("{0:00}:{1:00}", duration.Minutes(), duration.Seconds());
}

void QXEnergyManager::Init() {
    _startingEnergy = std::clamp(_startingEnergy, 0, _maxEnergy);
    _reserve = EnergyReserve(_maxEnergy, _startingEnergy, TimeSpan::FromMinutes(_minutesPerEnergy));
    ForceRefresh();
    // Init can run again without starting a second polling routine.
    if (!_ticker.IsRunning())
        _ticker = StartRoutine(Tick());
}

Routine QXEnergyManager::Tick() {
    while (true) {
        EnsureDailyEnergyPackGrant();
        EnsureDailyRVReset();
        Refresh();
        UpdateAllUI();
        co_await RealSeconds(TickSeconds);
    }
}

void QXEnergyManager::ForceRefresh() {
    Refresh();
    EnsureDailyEnergyPackGrant();
    EnsureDailyRVReset();
    UpdateAllUI();
}

void QXEnergyManager::Refresh() {
    if (_reserve.Regenerate())
        RefreshWorldSelector();
}

void QXEnergyManager::SpendEnergy(int amount) {
    // The amount need not be covered: with 3 left, spending 5 leaves 0. A caller that needs the
    // full price asks CanPlay first.
    if (amount <= 0 || _reserve.Energy() <= 0)
        return;
    _reserve.Spend(amount);
    UpdateAllUI();
}

void QXEnergyManager::AddEnergy(int amount) {
    if (amount <= 0)
        return;
    _reserve.Add(amount);
    RefreshWorldSelector();
    // At once: the counter and the refill buttons must not show the energy as it was until the next tick.
    UpdateAllUI();
}

void QXEnergyManager::EnsureDailyEnergyPackGrant() {
    if (!IsBeforeToday(GrantDateKey))
        return;
    // With the defaults the target is 5 + 15 = 20: a player with 3 gains 17, and one with 20 or
    // more gains nothing. The day counts as granted either way.
    const int target = _maxEnergy + _energyPackContribution;
    if (const int missing = target - _reserve.Energy(); missing > 0) {
        // RaiseTo stores whatever it is given, so the check above is what keeps it from lowering
        // the energy. Add would stop at the maximum.
        _reserve.RaiseTo(target);
        PlayEnergyAddParticle(missing);
        RefreshWorldSelector();
    }
    StoreToday(GrantDateKey);
    UpdateAllUI();
}

void QXEnergyManager::EnsureDailyRVReset() {
    if (!IsBeforeToday(VideoDateKey))
        return;
    Prefs::SetInt(VideoCountKey, 0);
    StoreToday(VideoDateKey);
}

int QXEnergyManager::GetRVUsedCount() const {
    return Prefs::GetInt(VideoCountKey);
}

void QXEnergyManager::IncrementRVUse() {
    // The date is stored with the count, so that the daily reset does not wipe a use from today.
    Prefs::SetInt(VideoCountKey, GetRVUsedCount() + 1);
    StoreToday(VideoDateKey);
}

void QXEnergyManager::UpdateAllUI() {
    UpdateStartButton();
    UpdateCounter();
    UpdateRefillButtons();
}

void QXEnergyManager::UpdateStartButton() {
    const bool isCleared = QXWorldSelectorUI::CurrentWaveConfig->ClearedOnce();
    _startButtonTextTranslator->key = isCleared ? _restartButtonTextKey : _startButtonTextKey;
    _startButtonTextTranslator->SetFormatValues({_energySpent});
    _startButtonTextTranslator->Translate();
}

void QXEnergyManager::UpdateCounter() {
    const std::optional<TimeSpan> wait = GetTimeUntilNextEnergy();
    _timerText->Object().SetActive(wait.has_value());
    _timerText->SetText(FormatTime(wait.value_or(TimeSpan())));
    // After a grant the energy can exceed the maximum, as in 20/5.
    _energyText->SetText(Format("{0}/{1}", _reserve.Energy(), _maxEnergy));
}

void QXEnergyManager::UpdateRefillButtons() {
    _5EnergyButton->SetInteractable(CanRefillByVideo());
    _rvButtonTextTranslator->SetFormatValues({GetRVRemaining(), _rvDailyCap});
    _rvButtonTextTranslator->Translate();
    _15EnergyButton->SetInteractable(CanRefillByDiamonds());
}

void QXEnergyManager::OpenEnergyPopup() {
    _energyPopupClosingBackground->SetActive(true);
    // A closing animation still under way would hide the popup when it ends, so it is killed
    // before the new one starts.
    _popupTween.Kill();
    _popupTween = ScaleTo(_energyPopupContent, PopupScale, PopupSeconds).From(0.f).With(Ease::OutBack).RealTime();
    _energyPopup->SetActive(true);
    // The refresh sets the buttons, so the report below goes by the current energy and video
    // count.
    ForceRefresh();
    if (_5EnergyButton->IsInteractable())
        Publisher::Services::Current().ReportRewardedButtonShown("EnergyPopup");
}

void QXEnergyManager::CloseEnergyPopup() {
    _energyPopupClosingBackground->SetActive(false);
    _popupTween.Kill();
    // The popup is hidden only once the content has shrunk. The callback holds the popup itself,
    // not this manager.
    _popupTween = ScaleTo(_energyPopupContent, 0.f, PopupSeconds)
                      .From(PopupScale)
                      .With(Ease::Linear)
                      .RealTime()
                      .OnComplete([popup = _energyPopup] { popup->SetActive(false); });
}

void QXEnergyManager::TrySpendDiamondsForEnergy(int amount) {
    // It can be pressed again while the popup closes.
    if (!CanRefillByDiamonds())
        return;
    // With too few diamonds the player is sent to the shop, and nothing is charged or added.
    if (QXCurrencyManager::Diamond() < _15EnergyPrice) {
        CloseEnergyPopup();
        QXMainMenu::Instance->NavigateToDiamondIAPPurchase();
        return;
    }
    AddEnergy(amount);
    PlayEnergyAddParticle(amount);
    QXCurrencyManager::AddCurrency(QXCurrencyType::Diamond, -_15EnergyPrice,
                                   ToText(QXWorldSelectorUI::LatestWorldUnlocked()), QXCurrencyType::None,
                                   QXCurrencyPlacement::EnergyPurchase, "energy_purchase");
    QXCurrencyUI::DiamondCurrencyUI->UpdateTextInstant(true);
    CloseEnergyPopup();
}

void QXEnergyManager::PlayRVForEnergy(int amount) {
    // A count left from an earlier day must be cleared first, or it could refuse today's first
    // video.
    EnsureDailyRVReset();
    if (!CanRefillByVideo())
        return;
    _x5EnergyThrobber->SetActive(true);
    // The video can outlast this component, so the callback checks its reference and does nothing
    // once the manager is gone.
    const auto onEnded = [self = Ref(this), amount](bool success) {
        if (self)
            self->OnVideoEnded(success, amount);
    };
    QXAdManager::Instance()->TryShowRV(onEnded, "Energy-x5");
}

void QXEnergyManager::OnVideoEnded(bool success, int amount) {
    _x5EnergyThrobber->SetActive(false);
    // Without success only the throbber changes: no energy is added and no use is counted.
    if (!success)
        return;
    AddEnergy(amount);
    PlayEnergyAddParticle(IconsPerVideo);
    // AddEnergy has already redrawn the UI with the old video count, so it is redrawn once more
    // after the count goes up.
    IncrementRVUse();
    UpdateAllUI();
}

void QXEnergyManager::PlayEnergyAddParticle(int amount) const {
    const UIParticleEntry energy{.Sprite = _energySprite, .TargetRect = _energyText->GetRect()};
    UIParticleController::Instance()->PlayUIParticle(energy, {.amount = amount});
    SoundManager::PlayClip("EnergyFly", {.volume = 0.5f, .delay = 0.5f});
}

} // namespace Kitbag
