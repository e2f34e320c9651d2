#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Looks at the world along its object's +z. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    bool IsOrthographic = true;
    /// Half the height of the view, in world units.
    float OrthographicSize = 24.f;
    /// An orthographic view that would be narrower than this, in world units, is zoomed out to it.
    float MinWidth = 0.f;
    /// Vertical, in degrees.
    float FieldOfView = 60.f;
    /// Where rays begin.
    float NearPlane = 0.3f;
    Color Background = Colors::Black;
    /// The share of the screen that the camera may draw on.
    Rect Viewport{Vec2(0.f), Vec2(1.f)};
    /// When the viewport is narrower than this width over height, the view gets bars above and below.
    float MinAspect = 0.f;
    /// Added to the object's position, in world units, without moving the object: `CameraShake` owns it.
    Vec3 Offset{0.f};

    /// The running camera that was enabled first, or null.
    static Camera* Main();

    Rect PixelRect() const;

    /// z is the distance in front of the camera, in both directions.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0.f)); }
    Ray ScreenToRay(Vec2 point) const;

    /// Gives pixels in x and y once divided by w; z is the distance in front of the camera.
    Mat4 WorldToScreenMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// For a perspective camera, at a distance of 1.
    float PixelsPerUnit() const;
};

/// The colour of distance, for scenes with depth.
struct Fog {
    static inline Color Tint = Colors::Grey;
};

} // namespace Engine
