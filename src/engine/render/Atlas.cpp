#include "engine/render/Atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <optional>

namespace Engine {
namespace {

/// Repeats the outermost pixels, so that filtering at an edge neither fades nor meets a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.Size + 2 * Atlas::Padding);
    if (bitmap.Pixels.empty())
        return padded;
    for (int y = 0; y < padded.Size.y; ++y) {
        const Pixel* row = &bitmap.Pixels[std::clamp(y - Atlas::Padding, 0, bitmap.Size.y - 1) * bitmap.Size.x];
        Pixel* next = std::fill_n(&padded.At(0, y), Atlas::Padding, row[0]);
        std::fill_n(std::copy_n(row, bitmap.Size.x, next), Atlas::Padding, row[bitmap.Size.x - 1]);
    }
    return padded;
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
        _device.Upload(page, *corner, Padded(bitmap));
        const Vec2 bottomLeft = *corner + Padding + Vec2i(0, bitmap.Size.y), span(bitmap.Size.x, -bitmap.Size.y);
        picture._slot = {_generation, page, bottomLeft / float(PageSize), span / float(PageSize), IsOpaque(bitmap)};
        return &picture._slot;
    }
    return nullptr;
}

} // namespace Engine
