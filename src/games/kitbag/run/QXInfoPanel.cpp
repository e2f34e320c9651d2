/*
 * Shows a piece's text in one of two layouts, hero or item, and grows or shrinks the panel around
 * it.
 */
#include "games/kitbag/run/QXInfoPanel.h"

#include "engine/text/Label.h"
#include "games/kitbag/bag/IPlaceable.h"
#include "games/kitbag/run/PopupMotion.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"

namespace Kitbag {

void QXInfoPanel::OpenPanel(const IPlaceable& placeable) {
    if (QXFTUEManager::FTUEActive)
        return;
    // Finishing a running close first lets its callback hide the panel now, not after it has been
    // opened again.
    _panelTween.Complete();
    const bool isHero = IsHeroName(placeable.Name());
    _soldierBG->SetActive(isHero);
    _itemBG->SetActive(!isHero);
    (isHero ? _soldierInfoText : _itemInfoText)->SetText(placeable.Info());
    Object().SetActive(true);
    _panelTween = GrowIn(this, _openDuration);
}

void QXInfoPanel::ClosePanel() {
    _panelTween.Complete();
    _panelTween = ShrinkAway(this, _closeDuration).OnComplete([this] { Object().SetActive(false); });
}

} // namespace Kitbag
