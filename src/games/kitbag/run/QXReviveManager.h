#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/config/QXCurrencyType.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Kitbag {

class QXDynamicTranslator;
class QXReviveOfferCard;
class QXRewardedAdButton;

/// `FailOffer` is the revive that comes with the bought offer.
enum class QXReviveMethod { None = 0, Free = 10, RV = 20, Diamond = 30, FailOffer = 40 };

/// Offers a revive when the castle has fallen, and carries it out.
class QXReviveManager : public Component {
public:
    static constexpr std::size_t ClockSpriteIndex = 20;

    static inline int FreeRevivesCap = 0;
    static inline int FreeRevivesUsed = 0;
    static inline int RVRevivesUsed = 0;

    Ref<SceneObject> _revivePopupContent;
    Ref<SceneObject> _revivePopupBG;
    Ref<Button> _confirmButton;
    Ref<QXDynamicTranslator> _reviveCostTextTranslator;
    Ref<Label> _reviveCountdownText;
    Ref<Label> _reviveOfferButtonPriceText;
    Template<QXReviveOfferCard> _reviveOfferCardTemplate;
    Ref<QXRewardedAdButton> _rvThrobber;
    std::string _reviveOfferProductId;
    /// In diamonds, by wave index.
    std::vector<int> _reviveCosts;
    /// Below this wave index a video takes the place of diamonds.
    int _rvReviveWave = 3;
    int _reviveCountdown = 10;
    bool _useUnscaledTime = false;
    Color _reviveCountdownTextColor;
    int _reviveColorChangeThreshold = 5;
    OrderedMap<QXCurrencyType, int> _reviveOfferRewards;

    bool RevivePopupWaitingResult() const { return _revivePopupWaitingResult; }
    /// Whether the last answer was a revive. The wave loop clears it when the next wave starts.
    bool RevivePopupResult() const { return _revivePopupResult; }
    void SetRevivePopupResult(bool result) { _revivePopupResult = result; }

    void OpenRevivePopup();
    void CloseRevivePopup();
    // These four act only while the popup awaits its answer.
    void TryAcceptRevive();
    void AcceptReviveOffer();
    void AcceptRevive();
    void DeclineRevive();

protected:
    void OnDestroy() override { FreeRevivesUsed = RVRevivesUsed = 0; }

private:
    int Cost() const;
    QXReviveMethod ChooseMethod() const;
    void ShowMethod();
    void ShowOffer();
    void FollowVideoAvailability();
    void AskForVideo();
    void OnVideoAnswered(bool success);
    void OnOfferBought();
    void SettleMethod();

    Routine ReviveCountdownRoutine(int totalSeconds);
    void SetCountdownText(int totalSeconds);
    void StopReviveCountdown();
    double Now() const { return _useUnscaledTime ? Time::PreciseRealNow() : Time::PreciseNow(); }

    Tween _revivePopupTween;
    QXReviveMethod _reviveMethod = QXReviveMethod::None;
    RoutineHandle _reviveCountdownRoutine;
    std::vector<Ref<QXReviveOfferCard>> _reviveOfferCards;
    bool _revivePopupWaitingResult = false;
    bool _revivePopupResult = false;
};

} // namespace Kitbag
