#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

enum class QXMainMenuContentType { Battle, Loadout, Talents, BaseUpgrades, Shop };

/// The panel of one tab of the main menu.
class QXMainMenuContent : public Component {
public:
    /// Before a panel slides to the middle.
    static inline Event<QXMainMenuContentType> OnContentClicked;
    /// When it has arrived.
    static inline Event<QXMainMenuContentType> OnContentOpened;
};

} // namespace Kitbag
