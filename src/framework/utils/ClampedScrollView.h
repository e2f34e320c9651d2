#pragma once

#include "engine/ui/ScrollView.h"

namespace Drune {
using namespace Engine;

/// A scroll view that holds its content's anchored y between two limits.
class ClampedScrollView : public ScrollView {
public:
    float MinClampPosition = 0.f;
    float MaxClampPosition = 0.f;

private:
    void OnLateFrame() override;
};

} // namespace Drune
