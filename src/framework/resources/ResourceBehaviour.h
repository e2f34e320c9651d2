#pragma once

#include "engine/tween/Ease.h"
#include "framework/resources/ResourceConfig.h"

namespace Drune::ResourceSystem {

class WorldInventoryVisualizer;

/// One shown unit of a resource: taken from the pool by a world view, flown and placed by it, and given back.
class ResourceBehaviour : public Component {
public:
    const ResourceConfig* Config = nullptr;
    /// The view that holds the unit now; null while it belongs to none.
    Ref<WorldInventoryVisualizer> OwnerVisualizer;
    /// Taken for showing and not yet given back.
    bool InUse = false;

    /// Leaves its view and goes back to the pool.
    void Release();
    /// Shrinks away after the delay and goes back to the pool at its own size, then calls back.
    void Fade(float delay, float duration, Ease ease, std::function<void()> callback = {});

private:
    Routine FadeAway(float delay, float duration, Ease ease, std::function<void()> callback);
};

} // namespace Drune::ResourceSystem
