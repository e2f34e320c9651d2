#pragma once

#include "engine/scene/Component.h"
#include "games/fishing/Namespaces.h"

namespace Engine {
class Body3D;
class LineRenderer;
} // namespace Engine

namespace _Fishing {

class RopeJoint;

/// One link of the hook's rope: a body tied to the link before it, drawn as a line back to that link.
class RopePoint : public Component {
public:
    Ref<RopeJoint> Joint;
    Ref<LineRenderer> Line;
    Ref<Body3D> Body;
};

} // namespace _Fishing
