#pragma once

#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

/// A hook that buttons can call with the name of a sound. It is silent: their handlers play their own sounds.
class ButtonSoundPlayer : public Component {
public:
    void PlayUISound(std::string_view /*soundKey*/) {}
};

} // namespace Drune
