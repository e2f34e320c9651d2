#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Clone.h"

#include <array>

namespace Engine {

/// A band between two points. Its sprite runs from the first point, at its left, to the second.
class LineRenderer : public Cloneable<LineRenderer, Renderer> {
public:
    Sprite Texture = Sprite::White();
    float Width = 0.2f;
    /// Repeats the sprite in its own proportions instead of stretching it.
    bool IsTiled = false;
    /// Of a tiled line: at 0.5 the sprite repeats half as often.
    float TextureScale = 1.f;
    bool UsesWorldSpace = true;

    Vec3 GetPosition(int index) const { return _points.at(std::size_t(index)); }
    void SetPosition(int index, Vec3 point) { _points.at(std::size_t(index)) = point; }
    void SetPositions(Vec3 start, Vec3 end) { _points = {start, end}; }

    void Paint(Painter& painter) override;

private:
    Vec3 WorldPoint(int index) const;

    std::array<Vec3, 2> _points{Vec3(0.f), Vec3(0.f)};
};

} // namespace Engine
