#include "engine/render/Batcher.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr Pixel Magenta{255, 0, 255, 255};

/// A page takes 16 MiB. One serves a window of 540 by 960; larger ones, whose art is that much larger, get more.
constexpr int ScreenPixelsPerFurtherPage = 560'000;

/// A drawing of this share of the screen is worth a thread of its own.
constexpr float SlowPictureShare = 0.2f;

/// An opaque quad of this share of the screen saves more by not blending than its own draw call costs.
constexpr float LargeQuadShare = 0.2f;
constexpr int DrawCallsToSpare = 12;

} // namespace

void Batcher::Draw(const DrawList& list) {
    _screenArea = float(list.ScreenSize.x * list.ScreenSize.y);
    BeginSlowPictures(list);
    FitAtlasTo(list.ScreenSize);
    _drawCallCount = 0;
    _device.BeginFrame(list.ScreenSize, list.Viewport, list.Background);
    const Rect screen{Vec2(0.f), list.ScreenSize};
    for (std::size_t i = 0; i < list.Quads.size(); ++i)
        Add(list.Quads[i], i < list.WorldQuadCount ? list.Viewport : screen);
    Flush();
}

void Batcher::BeginSlowPictures(const DrawList& list) {
    // Glyphs share their font's state, so only sprites may be rasterised side by side.
    for (const Quad& quad : list.Quads)
        if (!_atlas.Find(*quad.Source) && quad.Shown && ScreenShareOf(quad) >= SlowPictureShare &&
            !_slowPictures.contains(quad.Source))
            _slowPictures[quad.Source] = std::async(std::launch::async, &Picture::Rasterise, quad.Source);
}

Bitmap Batcher::BitmapOf(const Picture& picture) {
    try {
        auto begun = _slowPictures.extract(&picture);
        return begun ? begun.mapped().get() : picture.Rasterise();
    } catch (const std::runtime_error& error) {
        Log::WriteOnce(LogLevel::Error, error.what());
        return Bitmap(Vec2i(1), Magenta);
    }
}

float Batcher::ScreenShareOf(const Quad& quad) const {
    const Vec2 size = quad.ScreenRect().Size();
    return size.x * size.y / _screenArea;
}

void Batcher::FitAtlasTo(Vec2i screenSize) {
    const int pageCount = 1 + screenSize.x * screenSize.y / ScreenPixelsPerFurtherPage;
    if (pageCount != _atlas.PageCount())
        _atlas.SetPageCount(pageCount);
}

void Batcher::Add(const Quad& quad, const Rect& scissor) {
    const AtlasSlot* slot = SlotOf(*quad.Source);
    if (!slot)
        return;
    const BatchState state{scissor, NeedsBlending(quad, *slot)};
    if (state != _state || _vertices.size() == 4 * GraphicsDevice::MaxQuadsPerDraw)
        Flush();
    _state = state;
    for (const Corner& corner : quad.Corners)
        _vertices.push_back({corner.Position, corner.Nearness, corner.Shine,
                             Vec3(slot->Origin + slot->Span * corner.Uv, slot->Page), quad.Tint, quad.Look});
}

const AtlasSlot* Batcher::SlotOf(const Picture& picture) {
    if (const AtlasSlot* slot = _atlas.Find(picture))
        return slot;
    const Bitmap bitmap = BitmapOf(picture);
    if (std::max(bitmap.Size.x, bitmap.Size.y) > Atlas::LargestPicture)
        return nullptr;
    if (const AtlasSlot* slot = _atlas.Add(picture, bitmap))
        return slot;
    // What is waiting is drawn before its pictures are overwritten. Those still in use come back when next drawn.
    Flush();
    _atlas.Clear();
    return _atlas.Add(picture, bitmap);
}

bool Batcher::NeedsBlending(const Quad& quad, const AtlasSlot& slot) const {
    if (!slot.IsOpaque || quad.Tint.A < 255 || quad.Look.Additive)
        return true;
    if (!_state.IsBlended)
        return false;
    return ScreenShareOf(quad) < LargeQuadShare || _drawCallCount >= DrawCallsToSpare;
}

void Batcher::Flush() {
    if (_vertices.empty())
        return;
    _device.Draw(_vertices, _state);
    _vertices.clear();
    ++_drawCallCount;
}

} // namespace Engine
