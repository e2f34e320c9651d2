#include "engine/host/Heaps.h"

#include <malloc.h>

namespace Engine {
namespace {

/// A drawing of 180 by 180 pixels.
constexpr int OwnPagesFrom = 128 * 1024;
constexpr int HeapCount = 2;

} // namespace

void KeepHeapsSmall() {
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, OwnPagesFrom);
    mallopt(M_ARENA_MAX, HeapCount);
}

} // namespace Engine
