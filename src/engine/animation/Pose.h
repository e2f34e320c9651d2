#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// The properties that an animator has taken over, and their blend from one clip into the next.
class Pose {
public:
    /// Starts blending from the values shown now towards that clip, which must outlive the blend.
    void BlendInto(const AnimationClip& clip, SceneObject& root);
    /// A weight of 1 ends the blend; what the clip does not animate is then back at rest, and is let go.
    void Show(float time, float weight);

private:
    struct Binding {
        Ref<SceneObject> Object;
        Animated Property;
        float Rest;
        float BlendStart;
        const Curve* Values = nullptr;
    };

    Binding& Bind(SceneObject& object, Animated property);

    std::vector<Binding> _bindings;
};

} // namespace Engine
