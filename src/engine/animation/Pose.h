#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/OrderedMap.h"

namespace Engine {

/// The animator's floats, which clips may follow instead of time.
using AnimatorFloats = OrderedMap<std::string, float>;

/// The properties that an animator has taken over, and their blend from one clip into the next.
class Pose {
public:
    /// Starts blending from the values shown now towards that clip, which must outlive the blend.
    void BlendInto(const AnimationClip& clip, SceneObject& root);
    /// A weight of 1 ends the blend; what the clip does not animate is then back at rest, and is let go.
    void Show(float time, float weight, const AnimatorFloats& floats);

private:
    /// A float in x, or a rotation as x, y, z, w.
    using Value = glm::vec4;

    struct Binding {
        Ref<SceneObject> Object;
        Animated Property;
        Value Rest;
        Value BlendStart;
        const AnimationClip::PoseTrack* Track = nullptr;
        const AnimationClip::TurnTrack* Turn = nullptr;

        bool IsAnimated() const { return Track || Turn; }
    };

    Binding* Bind(const std::string& path, Animated property, SceneObject& root, const AnimationClip& clip);
    static Value Target(const Binding& binding, float time, const AnimatorFloats& floats);

    std::vector<Binding> _bindings;
};

} // namespace Engine
