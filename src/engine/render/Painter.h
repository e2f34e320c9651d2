#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include <optional>

namespace Engine {

struct Brush {
    Color Tint;
    const Material* Look = nullptr;
};

/// Adds quads to a draw list. Rectangles are in the space of the last `SetTransform`, y up.
class Painter {
public:
    static constexpr Rect Whole{Vec2(0.f), Vec2(1.f)};

    /// Multiplies the alpha of all that is painted. Whoever changes it puts it back.
    float Opacity = 1.f;
    /// Nothing is painted outside this rectangle of pixels. Whoever changes it puts it back.
    std::optional<Rect> Clip;

    /// What lies wholly outside `area` is left out.
    Painter(DrawList& list, const Mat4& worldToScreen, const Rect& area);
    /// Through the camera, into its viewport.
    Painter(DrawList& list, const Camera& camera);

    void SetTransform(const Mat4& localToWorld);
    /// How many pixels a local unit covers, along the axis on which it covers more.
    float PixelsPerUnit() const { return std::max(_pixelsPerUnit.x, _pixelsPerUnit.y); }
    /// The upright box of pixels around a rectangle.
    Rect ToScreen(const Rect& rect) const;
    /// Narrows `Clip` to the rectangle.
    void ClipTo(const Rect& rect);

    /// Stretches the sprite over the rectangle. Only `part` of it is painted, for a partial fill.
    void DrawSprite(Sprite sprite, const Rect& rect, const Brush& brush, const Rect& part = Whole);
    /// Keeps the border at `unitsPerSvgUnit`, or smaller where the rectangle is too small for it.
    void DrawSliced(Sprite sprite, const Rect& rect, float unitsPerSvgUnit, const Brush& brush,
                    const Rect& part = Whole);
    /// Repeats the sprite from the bottom left.
    void DrawTiled(Sprite sprite, const Rect& rect, Vec2 tileSize, const Brush& brush);
    /// A sector that begins `startDegrees` clockwise from the top and sweeps `turns` clockwise (negative: against).
    void DrawRadial(Sprite sprite, const Rect& rect, const Brush& brush, float turns, float startDegrees = 0.f);
    /// For glyphs and other pictures that chose their own resolution.
    void DrawPicture(const Picture& picture, const Rect& rect, const Brush& brush);
    /// A lit mesh. It is transparent when its tint is.
    void DrawMesh(const Mesh& mesh, const Brush& brush);
    /// A quad of the sprite with its corners anywhere in the world: bottom left, bottom right, top right, top left.
    void DrawQuadAt(Sprite sprite, const std::array<Vec3, 4>& corners, const Brush& brush);

    /// Where the camera looks from, and its turn; for what faces it.
    Vec3 EyePosition() const { return _eyePosition; }
    Quat EyeRotation() const { return _eyeRotation; }
    /// The unit direction from a world point towards the camera.
    Vec3 ToEye(Vec3 point) const;

private:
    bool Begin(const Brush& brush);
    bool Begin(Sprite sprite, Vec2 unitsPerSvgUnit, const Brush& brush);
    void Frame(const Rect& rect, const Rect& part = Whole);
    void AddTiles(const Rect& rect, Vec2 tileSize);
    void AddPatch(const Rect& rect, const Rect& uv);
    void AddQuad(const std::array<Corner, 4>& corners);
    void AddClipped(const std::array<Corner, 4>& corners);
    void Push(const std::array<Corner, 4>& corners);
    Corner Project(Vec2 point, Vec2 uv) const;
    Corner ProjectWorld(Vec3 point, Vec2 uv) const;
    bool IsOutOfSight(const Bounds& box) const;
    float ShineAt(Vec2 point) const;

    DrawList& _list;
    Mat4 _worldToScreen;
    Rect _area;
    DepthRange _depths;
    Mat4 _localToWorld{1.f};
    Quat _eyeRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 _eyePosition{0.f};
    /// How far in front of the camera the local origin lies, and how that changes along the local axes.
    Vec3 _distances{0.f};
    /// The local axes and origin on the screen, as x, y and the w that divides them.
    Vec3 _axisX{0.f}, _axisY{0.f}, _origin{0.f};
    Vec2 _pixelsPerUnit{0.f};
    /// What the quads of the current call share.
    Quad _quad{};
    Effects _effects;
    Rect _frame;
    Rect _shown;
};

} // namespace Engine
