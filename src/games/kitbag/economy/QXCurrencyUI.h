#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/config/QXCurrencyType.h"

namespace Engine {
class Label;
}

namespace Kitbag {

/// The counter of one currency. It does not follow the balance by itself, so that flying icons can count it up.
class QXCurrencyUI : public Component {
public:
    static inline Ref<QXCurrencyUI> GoldCurrencyUI;
    static inline Ref<QXCurrencyUI> DiamondCurrencyUI;
    static inline Ref<QXCurrencyUI> TokenCurrencyUI;

    QXCurrencyType CurrencyType = QXCurrencyType::Gold;
    Ref<Label> Text;
    Ref<Transform> _punchTransform;
    float _punchScale = 0.25f;
    float _punchDuration = 0.25f;
    int _punchVibrato = 5;
    float _punchElasticity = 0.5f;

    /// The scene's counter of that currency, if it has one.
    static Ref<QXCurrencyUI> Of(QXCurrencyType currency);
    /// Every counter that exists shows its stored balance, without a punch.
    static void UpdateAllInstant();

    void UpdateTextInstant(bool punch);
    /// Changes only what is shown.
    void IncrementValue(int amount, bool punch);
    void Punch();

protected:
    void OnWake() override;

private:
    void Show(int value, bool punch);

    Tween _punchTween;
    int _displayedValue = 0;
};

} // namespace Kitbag
