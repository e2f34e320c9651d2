#pragma once

#include "engine/scene/Component.h"
#include "games/fishing/Namespaces.h"

namespace Engine {
class Body3D;
} // namespace Engine

namespace _Fishing {

/// Ties a rope link to the one before it. The rope keeps its links this far apart at least, and lets them sag by their
/// weight while the rope is slack.
class RopeJoint : public Component {
public:
    Ref<Body3D> ConnectedBody;
    /// Share of the gap to its rest place that a link closes in one pass.
    float Stiffness = 0.5f;
    /// Share of its speed that a link keeps from one physics step to the next.
    float Damping = 0.9f;
};

} // namespace _Fishing
