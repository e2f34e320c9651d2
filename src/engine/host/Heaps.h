#pragma once

namespace Engine {

/// Keeps the process's peak memory near what it holds. Left to itself, the allocator raises the size from which a block
/// gets pages of its own each time such a block is freed, so that the bitmaps of large drawings soon land in heaps that
/// keep their pages; and every thread that rasterises gets a heap of its own. Call it before the first thread starts.
void KeepHeapsSmall();

/// Called once a frame by a host. Every few seconds of frames it gives the system back the whole pages that lie free
/// between the blocks the heaps hold: the churn of a battle's soldiers, labels and sounds leaves a few MiB of them,
/// which the allocator would otherwise keep, and the peak of a later frame would come on top.
void ReturnFreePagesNowAndThen();

} // namespace Engine
