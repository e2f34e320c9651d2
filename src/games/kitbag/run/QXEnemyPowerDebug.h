#pragma once

#include "engine/text/Label.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Marks a label for showing the enemy's power while balancing.
class QXEnemyPowerDebug : public Component {
public:
    Ref<Label> Text;
};

} // namespace Kitbag
