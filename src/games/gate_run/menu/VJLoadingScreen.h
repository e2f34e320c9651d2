#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class Label;
}

namespace VJ {

/// "LOADING..." typed over the scene as it opens.
class VJLoadingScreen : public Component {
public:
    Ref<Label> LoadingText;
    /// Seconds of typing; a continuing run and the tutorials set 0.
    float LoadTime = 1.f;

    /// The typing tween, so that the caller can add to its completion.
    Tween Load();
};

} // namespace VJ
