/*
 * Shows the items left against the cap and greys the button out when none can be had. It also
 * keeps the stored index at which the next offer starts.
 */
#include "games/kitbag/bag/QXUniqueItemButton.h"

#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/feedback/ButtonShineEffect.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/bag/QXUniqueItemManager.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"

namespace Kitbag {

namespace {

constexpr std::string_view UniqueBuyIndexKey = "UniqueBuyIndex";

} // namespace

int QXUniqueItemButton::UniqueBuyIndex() {
    const int index = Prefs::GetInt(UniqueBuyIndexKey);
    if (index < 0)
        Log::Warning("The stored {} is negative; it is read as 0.", UniqueBuyIndexKey);
    // QXUniqueItemManager turns the index into an unsigned number, where -1 would become a huge
    // one; hence the floor of 0.
    return std::max(index, 0);
}

void QXUniqueItemButton::SetUniqueBuyIndex(int index) {
    Prefs::SetInt(UniqueBuyIndexKey, index);
}

void QXUniqueItemButton::Refresh() {
    const QXUniqueItemManager& manager = *QXGameManager::Instance()->UniqueItemManager;
    _costTextTranslator->SetFormatValues({manager.ItemsLeft(), manager.UniqueBuyCap});
    _costTextTranslator->Translate();
    // The button needs both an item left and a completed QXFTUEManager. UpdateVisuals then takes
    // its colours from the button itself, so the two agree.
    _button->SetInteractable(manager.ItemsLeft() > 0 && QXFTUEManager::Completed());
    UpdateVisuals(_button->IsInteractable());
}

void QXUniqueItemButton::UpdateVisuals(bool isInteractable) {
    for (const Ref<Label>& text : {_uniqueText, _costText})
        text->SetColor(isInteractable ? _normalColor : _disabledColor);
    _buttonShineEffect->Refresh();
}

} // namespace Kitbag
