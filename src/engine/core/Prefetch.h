#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// How far ahead a walk over many scattered objects asks for the memory of the next: far enough for it to arrive
/// before it is needed, near enough to stay in the cache until then.
inline constexpr std::size_t PrefetchDistance = 6;

/// Asks for the memory at `object` to be brought into the cache, if it is not there. Never faults, not even for a
/// null or stale pointer.
inline void Prefetch(const void* object) {
    __builtin_prefetch(object);
}

/// Prefetches what `items[index + PrefetchDistance]` leads to, if there is such an item.
template <class Item, class Reach>
void PrefetchAhead(const std::vector<Item>& items, std::size_t index, Reach reach) {
    if (index + PrefetchDistance < items.size())
        Prefetch(reach(items[index + PrefetchDistance]));
}

} // namespace Engine
