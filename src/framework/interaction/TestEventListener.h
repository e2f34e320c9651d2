#pragma once

#include "engine/scene/Component.h"

namespace Drune::InteractionSystem {
using namespace Engine;

class BaseInteractable;

/// A debugging aid: logs each hit of a harvest on the interactable it watches.
class TestEventListener : public Component {
public:
    Ref<BaseInteractable> _debugTargetInteractable;

protected:
    void OnStart() override;
};

} // namespace Drune::InteractionSystem
