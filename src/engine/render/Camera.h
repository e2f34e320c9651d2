#pragma once

#include "engine/core/Color.h"
#include "engine/physics/LayerSet.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

/// How distances in front of a camera become depths, from -1 at the near plane to 1 at the far.
struct DepthRange {
    float Near = 0.3f;
    float Far = 1000.f;
    bool IsOrthographic = true;
    /// Without depths, everything lies at 0.
    bool IsFlat = true;

    float At(float distance) const;
};

/// Looks at the world along its object's +z. Screen points are pixels from the bottom left. Several cameras may run at
/// once: each draws the objects on its layers into its viewport, in the order of their depths.
class Camera : public Component {
public:
    bool IsOrthographic = true;
    /// Half the height of the view, in world units.
    float OrthographicSize = 24.f;
    /// An orthographic view that would be narrower than this, in world units, is zoomed out to it.
    float MinWidth = 0.f;
    /// Added to the object's position, in world units, without moving the object: `CameraShake` owns it.
    Vec3 Offset{0.f};
    /// Vertical, in degrees.
    float FieldOfView = 60.f;
    /// Where rays begin, and where meshes are cut off in front.
    float NearPlane = 0.3f;
    /// Where meshes are cut off behind.
    float FarPlane = 1000.f;
    Color Background = Colors::Black;
    /// Whether the viewport is filled with the background before this camera draws, or keeps what lies below.
    bool ClearsBackground = true;
    /// The share of the screen that the camera may draw on.
    Rect Viewport{Vec2(0.f), Vec2(1.f)};
    /// When the viewport is narrower than this width over height, the view gets bars above and below.
    float MinAspect = 0.f;
    /// Higher depths draw later, over lower ones.
    int Depth = 0;
    /// The layers of the objects that this camera shows.
    LayerSet CullingMask = LayerSet::All();

    /// The running camera that was enabled first, or null.
    static Camera* Main();
    /// The running cameras from the lowest depth to the highest; equal depths in the order they were enabled.
    static std::span<Camera* const> AllByDepth();
    /// The camera drawn last whose viewport holds the point, or null.
    static Camera* AtScreenPoint(Vec2 point);

    Rect PixelRect() const;
    /// What an orthographic view shows across and up, in world units, once zoomed out to `MinWidth`.
    Vec2 OrthographicViewSize() const;
    bool Shows(int layer) const { return CullingMask.Contains(layer); }

    /// z is the distance in front of the camera, in both directions.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0.f)); }
    Ray ScreenToRay(Vec2 point) const;

    /// Gives pixels in x and y once divided by w; z is the distance in front of the camera.
    Mat4 WorldToScreenMatrix() const;
    /// The same view in the graphics card's clip space over the whole screen, with depth from the near plane to the
    /// far.
    Mat4 WorldToClipMatrix() const;
    DepthRange Depths() const { return {NearPlane, FarPlane, IsOrthographic, false}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// For a perspective camera, at a distance of 1.
    float PixelsPerUnit() const;
    Mat4 WorldToViewMatrix() const;
};

/// The colour of distance, for scenes with depth.
struct Fog {
    static inline Color Tint = Colors::Grey;
    /// Meshes nearer than the start are clear, those beyond the end wholly tinted. No fog unless the end lies beyond.
    static inline float Start = 0.f, End = 0.f;
};

} // namespace Engine
