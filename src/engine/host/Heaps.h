#pragma once

namespace Engine {

/// Keeps the process's peak memory near what it holds. Left to itself, the allocator raises the size from which a block
/// gets pages of its own each time such a block is freed, so that the bitmaps of large drawings soon land in heaps that
/// keep their pages; and every thread that rasterises gets a heap of its own. Call it before the first thread starts.
void KeepHeapsSmall();

} // namespace Engine
