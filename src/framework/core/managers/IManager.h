#pragma once

#include "engine/core/Event.h"

namespace Drune {
using namespace Engine;

/// The base of the six platform services that `DruneCore` offers. A real one is a component on or below the core.
class IManager {
public:
    Event<> Initialized;

    virtual ~IManager() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() {}
    virtual bool IsInitalized() const = 0;
};

class IUIManager : public IManager {
public:
    virtual void LevelEnd() = 0;
};

} // namespace Drune
