#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// One of a world's small chests.
class QXSmallChestUI : public Component {
public:
    static int ClaimedChestCount();
};

} // namespace Kitbag
