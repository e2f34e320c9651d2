#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The mark that a soldier leaves on the ground until the wave is over. It waits, hidden, as the soldier's child.
class QXSoldierDeathSplat : public Component {
public:
    bool Disabled = false;

    void Init();
    void Dispose();
};

} // namespace Kitbag
