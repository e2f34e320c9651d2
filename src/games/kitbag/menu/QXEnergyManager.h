#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/menu/EnergyReserve.h"

namespace Kitbag {

/// The energy that a run costs: its counter and timer, the daily grant, and the popup that sells refills.
class QXEnergyManager : public Component {
public:
    /// In diamonds.
    static constexpr int _15EnergyPrice = 100;

    int _maxEnergy = 5;
    int _startingEnergy = 5;
    int _minutesPerEnergy = 30;
    int _energySpent = 5;
    /// How far above the maximum the daily grant reaches.
    int _energyPackContribution = 15;
    int _rvDailyCap = 3;

    Ref<QXDynamicTranslator> _startButtonTextTranslator;
    std::string _startButtonTextKey;
    std::string _restartButtonTextKey;
    Ref<Label> _energyText;
    Ref<Label> _timerText;
    Ref<SceneObject> _energyPopup;
    Ref<SceneObject> _energyPopupClosingBackground;
    Ref<SceneObject> _energyPopupContent;
    Ref<Button> _5EnergyButton;
    Ref<QXDynamicTranslator> _rvButtonTextTranslator;
    Ref<SceneObject> _x5EnergyThrobber;
    Ref<Button> _15EnergyButton;
    Sprite _energySprite;

    /// "mm:ss", with hours in front from one hour on.
    static std::string FormatTime(TimeSpan duration);

    void Init();
    bool CanPlay() const { return _reserve.Energy() >= _energySpent; }
    void SpendEnergyOnStart() { SpendEnergy(_energySpent); }
    void SpendEnergy(int amount);
    /// Never past the maximum.
    void AddEnergy(int amount);
    std::optional<TimeSpan> GetTimeUntilNextEnergy() const { return _reserve.TimeUntilNextPoint(); }

    void Refresh();
    void EnsureDailyEnergyPackGrant();
    void EnsureDailyRVReset();
    void ForceRefresh();
    void UpdateAllUI();

    int GetRVUsedCount() const;
    int GetRVRemaining() const { return _rvDailyCap - std::clamp(GetRVUsedCount(), 0, _rvDailyCap); }
    void IncrementRVUse();

    void OpenEnergyPopup();
    void CloseEnergyPopup();
    void TrySpendDiamondsForEnergy(int amount);
    void PlayRVForEnergy(int amount);
    void PlayEnergyAddParticle(int amount) const;

private:
    Routine Tick();
    void UpdateStartButton();
    void UpdateCounter();
    void UpdateRefillButtons();
    bool CanRefillByVideo() const { return !_reserve.IsFull() && GetRVRemaining() > 0; }
    /// A single point is not worth the price.
    bool CanRefillByDiamonds() const { return _reserve.Energy() < _maxEnergy - 1; }
    void OnVideoEnded(bool success, int amount);

    EnergyReserve _reserve;
    RoutineHandle _ticker;
    Tween _popupTween;
};

} // namespace Kitbag
