#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Clone.h"
#include "engine/tween/Gradient.h"

namespace Engine {

/// A band through any number of points that turns its face to the camera, narrowing and changing colour along its
/// length: a rope, a beam, a path.
class LineStrip : public Cloneable<LineStrip, Renderer> {
public:
    Sprite Texture = Sprite::White();
    std::vector<Vec3> Points;
    bool UsesWorldSpace = true;
    float StartWidth = 0.2f;
    float EndWidth = 0.2f;
    /// From the first point to the last, over the renderer's colour; none keeps that colour.
    Gradient Colors;

    void Paint(Painter& painter) override;

protected:
    /// Along the strip, from 0 at the first point to 1 at the last.
    float WidthAt(float share) const { return StartWidth + (EndWidth - StartWidth) * share; }

private:
    Vec3 WorldPoint(std::size_t index) const;
    Vec3 AcrossAt(const Painter& painter, std::size_t index) const;
};

/// Leaves a fading strip behind its object as it moves.
class TrailRenderer : public Cloneable<TrailRenderer, LineStrip> {
public:
    /// How long a point of the trail lasts.
    float Seconds = 0.4f;
    /// Closer points are not kept, so that a still object has no trail.
    float MinDistance = 0.05f;

    void Clear();

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    /// Game time at which each point was left.
    std::vector<float> _times;
};

} // namespace Engine
