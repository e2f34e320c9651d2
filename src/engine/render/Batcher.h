#pragma once

#include "engine/render/Atlas.h"

#include <future>
#include <map>

namespace Engine {

/// Turns draw lists into as few draw calls as their order allows, filling the atlas on the way.
class Batcher {
public:
    explicit Batcher(GraphicsDevice& device) : _device(device), _atlas(device) {}

    void Draw(const DrawList& list);
    /// Of the last frame.
    int DrawCallCount() const { return _drawCallCount; }

private:
    void BeginSlowPictures(const DrawList& list);
    Bitmap BitmapOf(const Picture& picture);
    float ScreenShareOf(const Quad& quad) const;
    void FitAtlasTo(Vec2i screenSize);
    void DrawView(const DrawList& list, std::size_t view);
    void DrawMeshes(std::span<const MeshDraw> meshes, bool isBlended, const View& view, const Lighting& light);
    void Add(const Quad& quad, const Rect& scissor, bool isDepthTested);
    const AtlasSlot* SlotOf(const Picture& picture);
    bool NeedsBlending(const Quad& quad, const AtlasSlot& slot) const;
    void Flush();

    GraphicsDevice& _device;
    Atlas _atlas;
    /// Being rasterised on other threads, until this frame comes to them.
    std::map<const Picture*, std::future<Bitmap>> _slowPictures;
    std::vector<Vertex> _vertices;
    std::vector<LitVertex> _litVertices;
    std::vector<std::uint32_t> _litIndices;
    BatchState _state;
    float _screenArea = 0.f;
    int _drawCallCount = 0;
};

} // namespace Engine
