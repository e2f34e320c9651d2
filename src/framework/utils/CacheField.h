#pragma once

namespace Drune {

/// A cached value, and whether it has gone stale.
template <class T>
struct CacheField {
    T Value{};
    bool Dirty = true;
};

} // namespace Drune
