#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// F1 shows and hides the debug panel with the cheats. Only development builds have it.
class DebugKey : public Component {
protected:
    void OnFrame() override;
};

} // namespace Kitbag
