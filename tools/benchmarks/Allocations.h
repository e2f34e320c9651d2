#pragma once

#include <cstddef>

namespace Engine {

/// How often this thread has called `new` so far.
std::size_t AllocationCount();

} // namespace Engine
