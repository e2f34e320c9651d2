/*
 * Checks how the atlas pads the pictures it uploads, without a graphics context. PageRecorder
 * stands in for the device and keeps each written texel, while Numbered gives every source pixel a
 * colour that tells its position. The test adds bitmaps of several sizes, finds each one through
 * its slot, and compares the recorded texels with the nearest source pixels.
 */
#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

#include <map>

namespace Engine {
namespace {

/// Keeps only the texels that uploads wrote, by page and position.
class PageRecorder : public GraphicsDevice {
public:
    void AllocatePages(int) override { Texels.clear(); }
    void Upload(int page, Vec2i corner, const Bitmap& bitmap) override {
        for (int y = 0; y < bitmap.Size.y; ++y)
            for (int x = 0; x < bitmap.Size.x; ++x)
                Texels[{page, corner.x + x, corner.y + y}] = bitmap.At(x, y);
    }
    void BeginFrame(Vec2i, Color) override {}
    void BeginView(const View&, const Lighting&) override {}
    void Draw(std::span<const Vertex>, const BatchState&) override {}
    int DrawMeshes(std::span<const LitVertex>, std::span<const std::uint32_t>, bool, std::size_t) override { return 0; }

    std::map<std::tuple<int, int, int>, Pixel> Texels;
};

// Serves only as the picture handed to Add, since the test passes the pixels separately.
class Fixed : public Picture {
public:
    Bitmap Rasterise() const override { return {}; }
};

Pixel Numbered(int x, int y) {
    return {std::uint8_t(x), std::uint8_t(y), 7, 255};
}

/// The texel's value as the slot's origin and span place the bitmap, whose top row is first.
Vec2i TopLeftOf(const AtlasSlot& slot, Vec2i size) {
    // The origin is the bitmap's bottom left corner as a fraction of the page, and rows count
    // downwards, so the top lies size.y rows before it. Rounding removes the float error of the
    // division.
    return Vec2i(glm::round(slot.Origin * float(Atlas::PageSize))) - Vec2i(0, size.y);
}

TEST(AtlasTest, RepeatsTheOutermostPixelsAroundEachPictureAndWritesNothingElse) {
    PageRecorder device;
    Atlas atlas(device);
    atlas.SetPageCount(1);
    // In sizes of one pixel across, opposite edges are the same pixel and must be repeated to both
    // sides.
    for (const Vec2i size : {Vec2i(3, 2), Vec2i(1, 1), Vec2i(1, 4), Vec2i(5, 1)}) {
        // Forgetting earlier uploads lets the count below cover this picture alone.
        device.Texels.clear();
        Bitmap bitmap(size);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                bitmap.At(x, y) = Numbered(x, y);
        const Fixed picture;
        const AtlasSlot* slot = atlas.Add(picture, bitmap);
        ASSERT_NE(slot, nullptr);
        const Vec2i topLeft = TopLeftOf(*slot, size);
        constexpr int Pad = Atlas::Padding;
        // The map holds a position once however often it is written, so this counts distinct
        // texels. A larger number means something was written outside the padded area.
        EXPECT_EQ(device.Texels.size(), std::size_t((size.x + 2 * Pad) * (size.y + 2 * Pad))) << size.x << size.y;
        for (int y = -Pad; y < size.y + Pad; ++y)
            for (int x = -Pad; x < size.x + Pad; ++x) {
                const auto texel = device.Texels.find({slot->Page, topLeft.x + x, topLeft.y + y});
                ASSERT_NE(texel, device.Texels.end()) << x << "," << y;
                // Clamping gives the expected source pixel: in the 3 by 2 picture, the texel at
                // (-1, 2) repeats pixel (0, 1).
                EXPECT_EQ(texel->second, Numbered(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1)))
                    << size.x << "x" << size.y << " at " << x << "," << y;
            }
    }
}

} // namespace
} // namespace Engine
