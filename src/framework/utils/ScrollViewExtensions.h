#pragma once

#include "engine/ui/ScrollView.h"

namespace Drune {
using namespace Engine;

class ScrollViewExtensions {
public:
    /// Scrolls until the child lines up with the view, or the content ends. The tween runs on real time.
    static void SnapTo(Ref<ScrollView> scroller, ObjectRef child, Vec2 offset = Vec2(0.f), bool tween = false);
};

} // namespace Drune
