#include "engine/host/Heaps.h"

#include <malloc.h>

namespace Engine {
namespace {

/// A drawing of 180 by 180 pixels.
constexpr int OwnPagesFrom = 128 * 1024;
constexpr int HeapCount = 2;
/// Five seconds at 60 frames a second. Giving the pages back takes a fraction of a millisecond.
constexpr int FramesBetweenReturns = 300;

} // namespace

void KeepHeapsSmall() {
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, OwnPagesFrom);
    mallopt(M_ARENA_MAX, HeapCount);
}

void ReturnFreePagesNowAndThen() {
    static int frames = 0;
    if (++frames % FramesBetweenReturns == 0)
        malloc_trim(0);
}

} // namespace Engine
