/*
 * Shows a balance by reading it once on waking and again whenever that currency's event is raised.
 */
#include "games/gate_run/economy/VJCurrencyUI.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "games/gate_run/economy/VJCurrencyManager.h"

namespace VJ {

void VJCurrencyUI::OnWake() {
    Refresh();
    if (CurrencyType == VJCurrencyType::Diamond)
        VJCurrencyManager::OnDiamondChanged.Subscribe(this, &VJCurrencyUI::Refresh);
    else if (CurrencyType == VJCurrencyType::Gold)
        VJCurrencyManager::OnGoldChanged.Subscribe(this, &VJCurrencyUI::Refresh);
}

void VJCurrencyUI::OnDestroy() {
    // The events are static and outlive the counter, so it must leave them. Both are left without
    // looking at the type.
    VJCurrencyManager::OnDiamondChanged.Unsubscribe(this);
    VJCurrencyManager::OnGoldChanged.Unsubscribe(this);
}

void VJCurrencyUI::Refresh() {
    Text->SetText(ToText(VJCurrencyManager::GetCurrency(CurrencyType)));
}

void VJCurrencyUI::Punch() {
    // Completing first ends the running punch at its final scale; a new one would otherwise start
    // from a half-punched size.
    _punchTween.Complete();
    _punchTween.Kill();
    _punchTween = PunchScale(_punchTransform, _punchScale, _punchDuration, _punchVibrato, _punchElasticity);
}

} // namespace VJ
