#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

struct QXWaveConfig;

/// The menu's list of worlds. Its statics carry the chosen world into the battle.
class QXWorldSelectorUI : public Component {
public:
    /// A copy of a configured world for each card.
    static inline std::vector<std::shared_ptr<QXWaveConfig>> WorldConfigsStatic;
    static inline std::shared_ptr<QXWaveConfig> CurrentWaveConfig;
    /// How many worlds are configured; later indexes repeat earlier worlds.
    static inline int InitialWorldCount = 0;

    static int LatestWorldUnlocked();
    /// Never lowers it.
    static void SetLatestWorldUnlocked(int index);
    static int CurrentWorldIndex();
    static void SetCurrentWorldIndex(int index);

    /// Lists the configured worlds, and their repetitions up to one past the latest unlocked, and chooses the stored
    /// one.
    static void ListWorlds();
};

} // namespace Kitbag
