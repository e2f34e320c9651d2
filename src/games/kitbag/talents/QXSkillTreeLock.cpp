/*
 * Shows how many more cards a lock needs, and swaps its look when it opens.
 */
#include "games/kitbag/talents/QXSkillTreeLock.h"

#include "engine/core/Format.h"

namespace Kitbag {

void QXSkillTreeLock::Setup(int level) {
    _requirement = level;
    UpdateRemaining(0);
}

void QXSkillTreeLock::ToggleLock(bool locked, bool /*animate*/) {
    _bgImage->SetSprite(locked ? _lockedSprite : _unlockedSprite);
    for (const Ref<RectTransform>& image : _lockImages)
        image->SetActive(locked);
    _description->Object().SetActive(locked);
    _title->SetText(locked ? "LOCKED" : "UNLOCKED");
}

void QXSkillTreeLock::UpdateRemaining(int totalPurchases) {
    // With 8 needed and 5 bought it reads 3; ToggleLock() hides this text on an open lock, where
    // the difference may fall below 0.
    _description->SetText(Format("Unlock {0} More Skills", _requirement - totalPurchases));
}

} // namespace Kitbag
