/*
 * Opens or shuts one menu tab from two sources, the latest unlocked world and a stored override,
 * and flashes a timed warning for a tab that is shut.
 */
#include "games/kitbag/loadout/QXBaseUpgradesBottomButton.h"

#include "framework/prefs/Prefs.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/run/PopupMotion.h"

namespace Kitbag {
namespace {

constexpr const char* OverrideKey = "BaseUpgradesBottomButtonUnlockOverride";
constexpr float WarningSeconds = 1.5f;

} // namespace

bool QXBaseUpgradesBottomButton::UnlockOverride() {
    return Prefs::GetBool(OverrideKey);
}
void QXBaseUpgradesBottomButton::SetUnlockOverride(bool unlocked) {
    Prefs::SetBool(OverrideKey, unlocked);
}

void QXBaseUpgradesBottomButton::Refresh() {
    // With the default level of 4, worlds 0 to 3 leave the tab shut and 4 opens it; the override
    // opens it at any world.
    const bool isOpen = QXWorldSelectorUI::LatestWorldUnlocked() >= _unlockLevel || UnlockOverride();
    _button->SetInteractable(isOpen);
    _lockIcon->SetActive(!isOpen);
    _warningButton->SetEnabled(!isOpen);
}

void QXBaseUpgradesBottomButton::ShowUnlockWarning() {
    // The earlier run ends by hiding the text, so it has to finish before the text is shown again.
    _warningTween.Complete();
    _warningText->SetActive(true);
    _warningTween = Sequence(this)
                        .Append(GrowIn(_warningText))
                        .Wait(WarningSeconds)
                        .Append(ShrinkAway(_warningText))
                        .OnComplete(Call(*_warningText, &SceneObject::SetActive, false));
}

} // namespace Kitbag
