#pragma once

#include "engine/render/Atlas.h"

#include <future>
#include <map>

namespace Engine {

class MeshLight;

/// Turns draw lists into as few draw calls as their order allows, filling the atlas on the way.
class Batcher {
public:
    /// Large drawings being rasterised on other threads, until a frame comes to them.
    using SlowPictures = std::map<const Picture*, std::future<Bitmap>>;

    explicit Batcher(GraphicsDevice& device) : _device(device), _atlas(device) {}

    /// Rasterises the list's drawings, each large one on a thread of its own and the others here, but not its glyphs.
    /// It needs no device, so a first frame's art can be made before there is a window.
    static SlowPictures RasteriseAhead(const DrawList& list);
    /// Takes over drawings begun before, and gives the atlas its pages for a screen of that size at once rather than in
    /// the first frame.
    void Prepare(SlowPictures pictures, Vec2i screenSize);
    void Draw(const DrawList& list);
    /// Of the last frame.
    int DrawCallCount() const { return _drawCallCount; }

private:
    static bool IsSlow(const Quad& quad, float screenArea);
    void BeginUnstartedSlowPictures(const DrawList& list);
    Bitmap BitmapOf(const Picture& picture);
    float ScreenShareOf(const Quad& quad) const;
    void FitAtlasTo(Vec2i screenSize);
    void DrawView(const DrawList& list, std::size_t view);
    /// One mesh of a draw of meshes as it was lit. A mesh that neither moved nor changed since is copied, not lit anew.
    struct LitRun {
        std::uint64_t Serial = 0;
        Mat4 LocalToWorld{1.f};
        Pixel Tint, Emission;
        std::uint8_t Flash = 0;
        std::uint32_t First = 0, Count = 0;

        bool IsOf(const MeshDraw& draw) const;
    };
    /// The last frame's draw of meshes in the same place in the frame's order.
    struct LitCall {
        std::vector<LitVertex> Vertices;
        std::vector<LitRun> Runs;
        Lighting Light;
        Vec3 Eye{0.f};

        bool IsLitAlike(const Lighting& light, Vec3 eye) const;
    };

    void DrawMeshes(std::span<const MeshDraw> meshes, bool isBlended, const View& view, const Lighting& light);
    void AddMesh(const MeshDraw& draw, const MeshLight& lighting, const LitRun* before, const LitCall& last);
    void Add(const Quad& quad, const Rect& scissor, bool isDepthTested);
    const AtlasSlot* SlotOf(const Picture& picture);
    bool NeedsBlending(const Quad& quad, const AtlasSlot& slot) const;
    void Flush();

    GraphicsDevice& _device;
    Atlas _atlas;
    /// Being rasterised on other threads, until this frame comes to them.
    SlowPictures _slowPictures;
    std::vector<Vertex> _vertices;
    std::vector<LitVertex> _litVertices;
    std::vector<std::uint32_t> _litIndices;
    std::vector<LitRun> _litRuns;
    /// The last frame's draws of meshes, in order, and how many of them this frame has come to.
    std::vector<LitCall> _lastLitCalls;
    std::size_t _litCallCount = 0;
    BatchState _state;
    float _screenArea = 0.f;
    int _drawCallCount = 0;
};

} // namespace Engine
