/*
 * Listens to one source's inventory and passes what it gives away to the receiver's scatter view,
 * unit by unit. The source must be set before the start, as the subscription is made only then.
 */
#include "games/sandbox/yard/YardScatterFeed.h"

#include "framework/resources/ResourceSystem.h"

namespace Yard {

using namespace Drune::ResourceSystem;

void YardScatterFeed::OnStart() {
    if (_source)
        _source->InventoryChanged.Subscribe(this, &YardScatterFeed::OnChange);
}

void YardScatterFeed::OnDestroy() {
    if (_source)
        _source->InventoryChanged.Unsubscribe(this);
}

void YardScatterFeed::OnChange(InventoryModule* source, InventoryModule* destination, const ResourceConfig& resource,
                               int amount) {
    // Changes without a receiver have nowhere to scatter to.
    if (source != _source.Get() || !destination)
        return;
    const Ref<WorldInventoryVisualizer>* view = ResourceSystem::FindWorldView(*destination);
    auto* scatter = view ? dynamic_cast<WorldInventoryScatterVisualizer*>(view->Get()) : nullptr;
    // A receiver without a scatter view gets no pieces; an amount of 3 adds three, and zero or
    // less adds none.
    for (int i = 0; scatter && i < amount; ++i)
        scatter->AddResourceByConfig(resource, Ref<Transform>(&_source->Object()), false, false, {});
}

} // namespace Yard
