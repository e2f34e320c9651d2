#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Teaches the castle equipment, once.
class QXEquipmentFTUEManager : public Component {
public:
    /// While the hand points, auto-equip does nothing.
    static inline bool InProgress = false;

    void TryStartFTUE() {}
};

} // namespace Kitbag
