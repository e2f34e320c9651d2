/*
 * Shows one theme's looks and hides the rest; inactive looks are searched too, or hidden ones
 * could not return.
 */
#include "games/road_duel/grid/RQThemeSelector.h"

#include "engine/scene/SceneObject.h"

namespace RQ {

void RQThemeSelector::ShowTheme(const SceneObject& holder, RQTheme theme) {
    for (RQThemeSelector* look : holder.GetAllInChildren<RQThemeSelector>(Search::IncludeInactive))
        look->Object().SetActive(look->Theme == theme);
}

} // namespace RQ
