#pragma once

#include "engine/ui/Canvas.h"

namespace Drune {
using namespace Engine;

/// Keeps an element over a point of the world. The element must be anchored at its canvas's bottom left.
class WorldSpacePositioner : public Component {
public:
    Ref<RectTransform> rect;
    Ref<Canvas> ParentCanvas;
    Vec3 position{0.f};
    Vec3 screenSpaceOffset{0.f};
    Vec3 worldSpaceOffset{0.f, 2.f, 0.f};

private:
    void OnLateFrame() override;
};

} // namespace Drune
