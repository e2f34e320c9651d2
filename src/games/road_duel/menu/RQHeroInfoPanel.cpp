/*
 * Fills the panel from the first entry that has the asked theme and at least one text; when none
 * fits, both labels keep what they showed.
 */
#include "games/road_duel/menu/RQHeroInfoPanel.h"

#include "engine/core/Random.h"
#include "engine/text/Label.h"

namespace RQ {

void RQHeroInfoPanel::RefreshInfoPanel(RQTheme theme) {
    for (const RQHeroInfo& info : _heroInfos) {
        if (info.Theme != theme || info.InfoTexts.empty())
            continue;
        if (_infoText)
            _infoText->SetText(info.InfoTexts[size_t(Random::Range(0, int(info.InfoTexts.size())))]);
        if (_nameText)
            _nameText->SetText(info.Name);
        return;
    }
}

} // namespace RQ
