#include "engine/render/Batcher.h"

namespace Engine {
namespace {

/// A page takes 16 MiB. Large screens, whose art is that much larger, get more than the least.
constexpr int LeastPageCount = 2;
constexpr int ScreenPixelsPerPage = 1080 * 1920 / 2;

/// An opaque quad of this share of the screen saves more by not blending than its own draw call costs.
constexpr float LargeQuadShare = 0.2f;
constexpr int DrawCallsToSpare = 12;

} // namespace

void Batcher::Draw(const DrawList& list) {
    FitAtlasTo(list.ScreenSize);
    _screenArea = float(list.ScreenSize.x * list.ScreenSize.y);
    _drawCallCount = 0;
    _device.BeginFrame(list.ScreenSize, list.Viewport, list.Background);
    const Rect screen{Vec2(0.f), list.ScreenSize};
    for (std::size_t i = 0; i < list.Quads.size(); ++i)
        Add(list.Quads[i], i < list.WorldQuadCount ? list.Viewport : screen);
    Flush();
}

void Batcher::FitAtlasTo(Vec2i screenSize) {
    const int pageCount = LeastPageCount + screenSize.x * screenSize.y / ScreenPixelsPerPage;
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
    const Bitmap bitmap = picture.Rasterise();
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
    const Vec2 size = quad.ScreenRect().Size();
    return size.x * size.y < LargeQuadShare * _screenArea || _drawCallCount >= DrawCallsToSpare;
}

void Batcher::Flush() {
    if (_vertices.empty())
        return;
    _device.Draw(_vertices, _state);
    _vertices.clear();
    ++_drawCallCount;
}

} // namespace Engine
