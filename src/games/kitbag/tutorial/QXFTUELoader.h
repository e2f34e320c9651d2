#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

struct QXWaveConfig;

/// Sends a new player past the menu, straight into the tutorial's battle.
class QXFTUELoader : public Component {
public:
    const QXWaveConfig* _firstWorldConfig = nullptr;

    /// True when the battle comes first; its world is then chosen already.
    bool Init() const;
};

} // namespace Kitbag
