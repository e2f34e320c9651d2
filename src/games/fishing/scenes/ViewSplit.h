#pragma once

#include "engine/scene/Component.h"
#include "games/fishing/Namespaces.h"

namespace Engine {
class Camera;
}

namespace _Fishing {

/// Shares the screen between the shore's view at the top and the lake's under it. A tall window gives the extra height
/// to the lake, where the hook goes, rather than to empty ice.
class ViewSplit : public Component {
public:
    Ref<Camera> Shore;
    Ref<Camera> Lake;
    /// The shore's share of the screen's height, at most.
    float MaxShoreShare = 0.48f;
    /// The shore's view is never taller than this share of its width.
    float MaxShoreHeightToWidth = 0.86f;

    float ShoreShare() const;

protected:
    void OnLateFrame() override;
};

} // namespace _Fishing
