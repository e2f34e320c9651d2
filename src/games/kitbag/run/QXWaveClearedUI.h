#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The banner that announces a cleared wave.
class QXWaveClearedUI : public Component {
public:
    Ref<Transform> _text;

    void Open();

private:
    Tween _openSequence;
};

} // namespace Kitbag
