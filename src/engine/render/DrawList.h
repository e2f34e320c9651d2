#pragma once

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

#include <array>
#include <span>

namespace Engine {

class Camera;
class Drawable;
class Painter;

struct Corner {
    /// In pixels.
    Vec2 Position;
    /// From (0, 0) at the picture's bottom left to (1, 1).
    Vec2 Uv;
    /// 1 over the depth under a perspective camera, else 1.
    float Nearness;
    /// The distance from the middle of the band of light, which ends at -1 and 1.
    float Shine;
    /// From -1 at the camera's near plane to 1 at its far plane; 0 outside the world.
    float Depth = 0.f;
};

/// The upright box of pixels around the corners.
Rect BoxAround(const std::array<Corner, 4>& corners);

/// The effects that the shader applies, each from 0 to 255.
struct QuadEffects {
    std::uint8_t Flash = 0, Glow = 0, Grey = 0, Additive = 0;

    bool operator==(const QuadEffects&) const = default;
};

struct Quad {
    /// Bottom left, bottom right, top right and top left, unless a clip has cut the quad.
    std::array<Corner, 4> Corners;
    const Picture* Source;
    /// None for a glyph.
    Sprite Shown;
    /// Not premultiplied.
    Pixel Tint;
    QuadEffects Look;

    Rect ScreenRect() const { return BoxAround(Corners); }
};

/// One lit mesh in the frame.
struct MeshDraw {
    const Mesh* Shape;
    Mat4 LocalToWorld;
    /// Not premultiplied; multiplies the colours of the mesh.
    Pixel Tint;
    /// Light of its own, added after shading.
    Pixel Emission;
    std::uint8_t Flash;
    bool IsTransparent;
    /// How far its origin lies in front of the camera.
    float Distance;
    /// A transparent mesh is drawn just before this quad; opaque ones come before all quads of their view.
    std::size_t QuadIndex;
};

/// The one light of the world.
struct Lighting {
    /// Where the light goes.
    Vec3 Direction = glm::normalize(Vec3(0.4f, -1.f, 0.6f));
    Color Light = Colors::White;
    Color Ambient{0.45f, 0.45f, 0.5f, 1.f};
    Color FogTint = Colors::Grey;
    /// No fog when the end is not beyond the start.
    float FogStart = 0.f, FogEnd = 0.f;
};

/// What one camera adds to the frame.
struct View {
    Rect Viewport;
    Color Background = Colors::Black;
    bool ClearsBackground = true;
    Mat4 WorldToClip{1.f};
    Vec3 Eye{0.f};
    /// How wide the ink around opaque meshes is.
    float OutlinePixels = 0.f;
    /// The quads and meshes of the view end here, where those of the next begin.
    std::size_t QuadEnd = 0, MeshEnd = 0;
    bool HasMeshes = false;
};

/// One frame as plain quads and meshes, camera by camera and then the overlay, each from back to front. Building it
/// needs no graphics device and rasterises nothing.
class DrawList {
public:
    Vec2i ScreenSize{0};
    /// What no view covers.
    Color Background = Colors::Black;
    std::vector<View> Views;
    Lighting Light;
    std::vector<Quad> Quads;
    std::vector<MeshDraw> Meshes;

    /// Replaces the contents by the running scenes as they stand. Keep the list between frames, for its memory.
    void Build();
    /// Empties the list for painting by hand.
    void Reset(Vec2i screenSize, Color background);

    /// How many of the first quads are the world's, seen by one camera or another.
    std::size_t WorldQuadCount() const { return Views.empty() ? 0 : Views.back().QuadEnd; }
    /// The quads seen by one camera.
    std::span<const Quad> QuadsOf(std::size_t view) const;
    std::span<const MeshDraw> MeshesOf(std::size_t view) const;

private:
    struct Entry {
        std::uint64_t OrderAndDepth;
        std::uint32_t CreationIndex;
        Drawable* Subject;
    };

    void GatherOverlay();
    void Gather(const Camera& camera);
    void AddView(const Camera& camera);
    void Paint(std::vector<Entry>& entries, Painter& painter);

    std::vector<Entry> _world;
    std::vector<Entry> _overlay;
};

} // namespace Engine
