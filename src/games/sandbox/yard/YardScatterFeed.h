#pragma once

#include "framework/resources/WorldInventoryScatterVisualizer.h"

namespace Yard {
using namespace Engine;

/// A source that no view shows, such as a rock: each unit it gives to an inventory with a scatter view is handed to
/// that view with the source as its origin, so that it lands on the ground around the receiver, floats a moment and
/// is pulled in.
class YardScatterFeed : public Component {
public:
    Ref<Drune::ResourceSystem::InventoryModule> _source;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnChange(Drune::ResourceSystem::InventoryModule* source, Drune::ResourceSystem::InventoryModule* destination,
                  const Drune::ResourceSystem::ResourceConfig& resource, int amount);
};

} // namespace Yard
