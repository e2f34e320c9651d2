#pragma once

#include "engine/scene/Component.h"
#include "games/road_duel/Namespaces.h"

namespace RQ {

/// A bouncing arrow that points at something for a tutorial's page.
class RQFTUEArrow : public Component {
public:
    Ref<RectTransform> Rect;

    /// Stands on the target's origin.
    void Init(ObjectRef target);
    void Kill();
};

} // namespace RQ
