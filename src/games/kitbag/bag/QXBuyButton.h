#pragma once

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Drune {
class ButtonShineEffect;
}

namespace Kitbag {

class QXDynamicTranslator;
class QXRewardedAdButton;

enum class QXSummonMethod { None = 0, Free = 10, RV = 20, Gold = 30, Diamond = 40, DiamondPopup = 45 };
ENUM_NAMES(QXSummonMethod, None, Free, RV, Gold, Diamond, DiamondPopup)

/// The summon button: it offers the way to pay that the player can afford.
class QXBuyButton : public Component {
public:
    /// In gold.
    static constexpr int Cost = 20;
    /// The first this many summons of the run are free.
    static inline int FreeSummons = 0;
    /// Counts every summon of the run, however it was paid.
    static inline int FreeSummonsUsed = 0;
    static inline bool RVSummonUsedThisWave = false;
    static inline int DiamondSummonCountThisWave = 0;

    Ref<Button> _button;
    Ref<Label> _summonText;
    Ref<QXDynamicTranslator> _summonTextTranslator;
    Ref<ButtonShineEffect> _buttonShineEffect;
    Ref<QXRewardedAdButton> _rvThrobber;
    Color _normalColor = Colors::White;
    Color _disabledColor{0.5f, 0.5f, 0.5f, 1.f};

    /// How the next summon is paid.
    QXSummonMethod SummonMethod = QXSummonMethod::None;
    /// For the current wave.
    OrderedMap<QXSummonMethod, int> SummonCountMap;

    Button& GetButton() const { return *_button; }
    void TryBuyPlaceables();
    /// Charges for one summon, counts it, and makes the next offer.
    void PayForSummon();
    void Refresh();
    void UpdateVisuals(bool isInteractable);
    void ResetSummonCountMap();
    int GetTotalSummonUsedOnWave() const;

protected:
    void OnWake() override { ResetSummonCountMap(); }
    void OnStart() override;
    void OnDestroy() override;

private:
    static QXSummonMethod ChooseMethod();
    void ShowOffer(QXSummonMethod method);
    void OnAdvertEnded(bool success);
};

} // namespace Kitbag
