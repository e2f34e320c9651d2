#pragma once

#include "engine/render/GraphicsDevice.h"

#include <memory>

namespace Engine {

/// Packs pictures on the device's pages as they are first drawn. Nothing leaves until it is emptied as a whole.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int Padding = 1;
    static constexpr int LargestPicture = PageSize - 2 * Padding;

    explicit Atlas(GraphicsDevice& device);
    ~Atlas();

    int PageCount() const { return int(_pages.size()); }
    void SetPageCount(int count);
    void Clear();

    /// Null unless the picture is on a page.
    const AtlasSlot* Find(const Picture& picture) const {
        return picture._slot.Generation == _generation ? &picture._slot : nullptr;
    }
    /// Null when there is no room.
    const AtlasSlot* Add(const Picture& picture, const Bitmap& bitmap);

private:
    class Page;

    GraphicsDevice& _device;
    std::vector<std::unique_ptr<Page>> _pages;
    int _generation = -1;
};

} // namespace Engine
