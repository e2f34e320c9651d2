#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The menu's page of weapons.
class QXLoadoutUI : public Component {
public:
    /// Level-ups of all weapons so far.
    static int LoadoutUpgradeCount();
};

} // namespace Kitbag
