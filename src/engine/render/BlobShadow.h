#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Clone.h"

namespace Engine {

/// The soft dark ellipse that a standing thing casts on the ground below it. It shrinks and fades as the thing rises.
class BlobShadow : public Cloneable<BlobShadow, Renderer> {
public:
    /// The height of the ground, in the world.
    float GroundHeight = 0.f;
    /// Across and along the ground at no height, in world units.
    Vec2 Size{1.f, 0.8f};
    /// Above this height the shadow is gone.
    float FadeHeight = 6.f;

    BlobShadow();

    void Paint(Painter& painter) override;
};

} // namespace Engine
