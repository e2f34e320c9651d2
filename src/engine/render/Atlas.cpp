#include "engine/render/Atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <optional>

namespace Engine {
namespace {

/// `count` copies of one row, widened by the padding on either side.
Bitmap RowStrip(const Bitmap& bitmap, int y, int count) {
    Bitmap strip(Vec2i(bitmap.Size.x + 2 * Atlas::Padding, count));
    const Pixel* row = &bitmap.Pixels[std::size_t(y * bitmap.Size.x)];
    for (int copy = 0; copy < count; ++copy) {
        Pixel* next = std::fill_n(&strip.At(0, copy), Atlas::Padding, row[0]);
        std::fill_n(std::copy_n(row, bitmap.Size.x, next), Atlas::Padding, row[bitmap.Size.x - 1]);
    }
    return strip;
}

Bitmap ColumnStrip(const Bitmap& bitmap, int x) {
    Bitmap strip(Vec2i(Atlas::Padding, bitmap.Size.y));
    for (int y = 0; y < bitmap.Size.y; ++y)
        std::fill_n(&strip.At(0, y), Atlas::Padding, bitmap.At(x, y));
    return strip;
}

/// Repeats the outermost pixels around the bitmap, so that filtering at an edge neither fades nor meets a neighbour.
/// The padding goes up in strips of its own beside the bitmap, since a padded copy of a large drawing would add its
/// size again to the memory of the frame that first shows it.
void UploadPadded(GraphicsDevice& device, int page, Vec2i corner, const Bitmap& bitmap) {
    constexpr int Pad = Atlas::Padding;
    if (bitmap.Pixels.empty())
        return device.Upload(page, corner, Bitmap(bitmap.Size + 2 * Pad));
    device.Upload(page, corner + Pad, bitmap);
    device.Upload(page, corner, RowStrip(bitmap, 0, Pad));
    device.Upload(page, corner + Vec2i(0, Pad + bitmap.Size.y), RowStrip(bitmap, bitmap.Size.y - 1, Pad));
    device.Upload(page, corner + Vec2i(0, Pad), ColumnStrip(bitmap, 0));
    device.Upload(page, corner + Vec2i(Pad + bitmap.Size.x, Pad), ColumnStrip(bitmap, bitmap.Size.x - 1));
}

bool IsOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.Pixels, [](Pixel pixel) { return pixel.A == 255; });
}

} // namespace

class Atlas::Page {
public:
    Page() { stbrp_init_target(&_packer, PageSize, PageSize, _skyline.data(), PageSize); }

    std::optional<Vec2i> Reserve(Vec2i size) {
        stbrp_rect rect{.id = 0, .w = size.x, .h = size.y};
        return stbrp_pack_rects(&_packer, &rect, 1) ? std::optional(Vec2i(rect.x, rect.y)) : std::nullopt;
    }

private:
    stbrp_context _packer;
    std::array<stbrp_node, PageSize> _skyline;
};

Atlas::Atlas(GraphicsDevice& device) : _device(device) {}

Atlas::~Atlas() = default;

void Atlas::SetPageCount(int count) {
    _pages.resize(std::size_t(count));
    _device.AllocatePages(count);
    Clear();
}

void Atlas::Clear() {
    // Counted across atlases, since a picture may have been on another.
    static int lastGeneration = 0;
    _generation = ++lastGeneration;
    for (std::unique_ptr<Page>& page : _pages)
        page = std::make_unique<Page>();
}

const AtlasSlot* Atlas::Add(const Picture& picture, const Bitmap& bitmap) {
    for (int page = 0; page < PageCount(); ++page) {
        const std::optional<Vec2i> corner = _pages[std::size_t(page)]->Reserve(bitmap.Size + 2 * Padding);
        if (!corner)
            continue;
        UploadPadded(_device, page, *corner, bitmap);
        const Vec2 bottomLeft = *corner + Padding + Vec2i(0, bitmap.Size.y), span(bitmap.Size.x, -bitmap.Size.y);
        picture._slot = {_generation, page, bottomLeft / float(PageSize), span / float(PageSize), IsOpaque(bitmap)};
        return &picture._slot;
    }
    return nullptr;
}

} // namespace Engine
