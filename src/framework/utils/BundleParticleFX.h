#pragma once

#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

/// A sparkle that grows, shrinks away and comes back somewhere else.
class BundleParticleFX : public Component {
public:
    Vec3 minScale{0.5f};
    Vec3 maxScale{2.f};
    Ref<RectTransform> areaBounds;
    /// Scale units a second.
    float scaleSpeed = 1.f;

private:
    void OnStart() override { BeginGrowing(); }
    void OnFrame() override;
    void BeginGrowing();
    void BeginShrinking();
    void Hop();

    Vec3 targetScale{0.f};
    bool isGrowing = true;
};

} // namespace Drune
