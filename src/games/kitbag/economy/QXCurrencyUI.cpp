/*
 * Shows a number for one currency and lets callers either count it up or set it to the stored
 * balance. Each counter registers itself in a static slot when it wakes, and Of finds it there;
 * all changes of the text pass through Show.
 */
#include "games/kitbag/economy/QXCurrencyUI.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "games/kitbag/economy/QXCurrencyManager.h"

namespace Kitbag {
namespace {

// Used for both registering and finding, so the two cannot disagree. Null means the currency has
// no counter.
Ref<QXCurrencyUI>* SlotOf(QXCurrencyType currency) {
    switch (currency) {
    case QXCurrencyType::Gold: return &QXCurrencyUI::GoldCurrencyUI;
    case QXCurrencyType::Diamond: return &QXCurrencyUI::DiamondCurrencyUI;
    case QXCurrencyType::Token: return &QXCurrencyUI::TokenCurrencyUI;
    default: return nullptr;
    }
}

} // namespace

Ref<QXCurrencyUI> QXCurrencyUI::Of(QXCurrencyType currency) {
    const Ref<QXCurrencyUI>* slot = SlotOf(currency);
    return slot ? *slot : nullptr;
}

void QXCurrencyUI::UpdateAllInstant() {
    for (const Ref<QXCurrencyUI>& counter : {DiamondCurrencyUI, GoldCurrencyUI, TokenCurrencyUI})
        if (counter)
            counter->UpdateTextInstant(false);
}

void QXCurrencyUI::OnWake() {
    // A counter that wakes later replaces an earlier one of the same currency.
    if (Ref<QXCurrencyUI>* slot = SlotOf(CurrencyType))
        *slot = this;
    UpdateTextInstant(false);
}

void QXCurrencyUI::UpdateTextInstant(bool punch) {
    Show(QXCurrencyManager::GetCurrency(CurrencyType), punch);
}

void QXCurrencyUI::IncrementValue(int amount, bool punch) {
    // Builds on the number shown, not on the balance, and adds in double so that the sum cannot
    // overflow.
    Show(TruncateToInt(double(_displayedValue) + amount), punch);
}

void QXCurrencyUI::Punch() {
    // Finishing the running punch first restores the resting scale; otherwise quick hits would
    // each start from a distorted one.
    _punchTween.Complete();
    _punchTween = PunchScale(_punchTransform, _punchScale, _punchDuration, _punchVibrato, _punchElasticity);
}

void QXCurrencyUI::Show(int value, bool punch) {
    _displayedValue = value;
    Text->SetText(ToText(value));
    if (punch)
        Punch();
}

} // namespace Kitbag
