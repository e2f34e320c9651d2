#include "engine/render/Batcher.h"

#include "engine/core/Log.h"
#include "engine/render/MeshLight.h"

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

Batcher::SlowPictures Batcher::RasteriseAhead(const DrawList& list) {
    SlowPictures pictures;
    const float screenArea = float(list.ScreenSize.x * list.ScreenSize.y);
    for (const Quad& quad : list.Quads)
        if (IsSlow(quad, screenArea) && !pictures.contains(quad.Source))
            pictures[quad.Source] = std::async(std::launch::async, &Picture::Rasterise, quad.Source);
    for (const Quad& quad : list.Quads)
        if (quad.Shown && !pictures.contains(quad.Source)) {
            std::promise<Bitmap> bitmap;
            pictures[quad.Source] = bitmap.get_future();
            try {
                bitmap.set_value(quad.Source->Rasterise());
            } catch (...) {
                bitmap.set_exception(std::current_exception());
            }
        }
    return pictures;
}

void Batcher::Prepare(SlowPictures pictures, Vec2i screenSize) {
    _slowPictures.merge(pictures);
    FitAtlasTo(screenSize);
}

void Batcher::Draw(const DrawList& list) {
    _screenArea = float(list.ScreenSize.x * list.ScreenSize.y);
    BeginUnstartedSlowPictures(list);
    FitAtlasTo(list.ScreenSize);
    _drawCallCount = 0;
    _device.BeginFrame(list.ScreenSize, list.Background);
    for (std::size_t view = 0; view < list.Views.size(); ++view)
        DrawView(list, view);
    const Rect screen{Vec2(0.f), list.ScreenSize};
    for (std::size_t i = list.WorldQuadCount(); i < list.Quads.size(); ++i)
        Add(list.Quads[i], screen, false);
    Flush();
    // Drawings made ahead for a frame that turned out otherwise.
    _slowPictures.clear();
}

/// Opaque meshes first, all at once; then the quads and transparent meshes, back to front.
void Batcher::DrawView(const DrawList& list, std::size_t view) {
    Flush();
    const View& shown = list.Views[view];
    _device.BeginView(shown, list.Light);
    const std::span<const MeshDraw> meshes = list.MeshesOf(view);
    DrawMeshes(meshes, false, shown, list.Light);
    const std::span<const Quad> quads = list.QuadsOf(view);
    const std::size_t firstQuad = shown.QuadEnd - quads.size();
    auto transparent = meshes.begin();
    for (std::size_t i = firstQuad; i <= shown.QuadEnd; ++i) {
        for (; transparent != meshes.end() && transparent->QuadIndex <= i; ++transparent)
            if (transparent->IsTransparent) {
                Flush();
                DrawMeshes({transparent, 1}, true, shown, list.Light);
            }
        if (i < shown.QuadEnd)
            Add(list.Quads[i], shown.Viewport, shown.HasMeshes);
    }
}

/// The outlined meshes come first, so that one draw of the first indices gives all of them their outline.
void Batcher::DrawMeshes(std::span<const MeshDraw> meshes, bool isBlended, const View& view, const Lighting& light) {
    _litVertices.clear();
    _litIndices.clear();
    const MeshLight lighting(light, view.Eye);
    for (const MeshDraw& draw : meshes)
        if (draw.IsTransparent == isBlended && draw.Shape->HasOutline)
            AddMesh(draw, lighting);
    const std::size_t outlined = isBlended ? 0 : _litIndices.size();
    for (const MeshDraw& draw : meshes)
        if (draw.IsTransparent == isBlended && !draw.Shape->HasOutline)
            AddMesh(draw, lighting);
    if (!_litIndices.empty())
        _drawCallCount += _device.DrawMeshes(_litVertices, _litIndices, isBlended, outlined);
}

void Batcher::AddMesh(const MeshDraw& draw, const MeshLight& lighting) {
    const glm::mat3 turn(draw.LocalToWorld);
    const float determinant = glm::determinant(turn);
    if (std::abs(determinant) < 1e-12f)
        return;
    const glm::mat3 normalTurn = glm::transpose(glm::inverse(turn));
    const auto first = std::uint32_t(_litVertices.size());
    const MeshLight::Instance instance = lighting.For(draw);
    for (const MeshVertex& vertex : draw.Shape->Vertices) {
        const Vec3 position(draw.LocalToWorld * glm::vec4(vertex.Position, 1.f));
        _litVertices.push_back({position,
                                normalTurn * vertex.OutlineNormal,
                                lighting.Shade(instance, vertex, normalTurn * vertex.Normal, position),
                                lighting.FogAt(position),
                                {}});
    }
    // A mirrored instance turns its triangles around, and they would face away.
    const bool isMirrored = determinant < 0.f;
    const std::vector<std::uint32_t>& indices = draw.Shape->Indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        _litIndices.push_back(first + indices[i]);
        _litIndices.push_back(first + indices[i + (isMirrored ? 2 : 1)]);
        _litIndices.push_back(first + indices[i + (isMirrored ? 1 : 2)]);
    }
}

/// Glyphs share their font's state, so only sprites may be rasterised side by side.
bool Batcher::IsSlow(const Quad& quad, float screenArea) {
    const Vec2 size = quad.ScreenRect().Size();
    return quad.Shown && size.x * size.y / screenArea >= SlowPictureShare;
}

void Batcher::BeginUnstartedSlowPictures(const DrawList& list) {
    for (const Quad& quad : list.Quads)
        if (!_atlas.Find(*quad.Source) && IsSlow(quad, _screenArea) && !_slowPictures.contains(quad.Source))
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

void Batcher::Add(const Quad& quad, const Rect& scissor, bool isDepthTested) {
    const AtlasSlot* slot = SlotOf(*quad.Source);
    if (!slot)
        return;
    const BatchState state{scissor, NeedsBlending(quad, *slot), isDepthTested};
    if (state != _state || _vertices.size() == 4 * GraphicsDevice::MaxQuadsPerDraw)
        Flush();
    _state = state;
    for (const Corner& corner : quad.Corners)
        _vertices.push_back({corner.Position, corner.Nearness, corner.Shine,
                             Vec3(slot->Origin + slot->Span * corner.Uv, slot->Page), quad.Tint, quad.Look,
                             corner.Depth});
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
