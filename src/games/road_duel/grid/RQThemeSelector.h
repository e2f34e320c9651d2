#pragma once

#include "engine/scene/Clone.h"
#include "engine/scene/Component.h"
#include "games/road_duel/grid/RQGridData.h"

namespace RQ {

/// Marks one of an object's looks as the look of a theme.
class RQThemeSelector : public Cloneable<RQThemeSelector> {
public:
    RQTheme Theme = RQTheme::None;

    /// Activates the looks of `theme` in `holder` and deactivates every other, hidden ones included.
    static void ShowTheme(const SceneObject& holder, RQTheme theme);
};

} // namespace RQ
