#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Curve.h"

#include <functional>

namespace Engine {

/// What a track changes, measured from the pose that the object had when it was first animated: positions and the angle
/// (degrees about z) are added to it, scales multiply it.
enum class Animated { X, Y, Z, Angle, ScaleX, ScaleY };

/// One named state of an animator. Curves run over seconds; paths are below the animator's object, "" being itself.
///
///     AnimationClip("Happy", 0.5f, Wrap::Loop).Track("Body", Animated::Y, Curve::Smooth({{0, 0}, {0.25f, 1}, {0.5f,
///     0}}))
struct AnimationClip {
    struct PoseTrack {
        std::string Path;
        Animated Property;
        Curve Values;
    };
    struct Moment {
        float Time;
        std::string Name;
    };
    using Effect = std::function<void(SceneObject& root, float time)>;

    explicit AnimationClip(std::string name, float length = 0.f, Wrap wrap = Wrap::Clamp)
        : Name(std::move(name)), Length(length), Wrapping(wrap) {}

    AnimationClip& Track(std::string path, Animated property, Curve values);
    /// For what is no pose, such as a sprite's frames. It is not cross-faded.
    AnimationClip& Drive(Effect effect);
    /// Raises the animator's `OnEvent` whenever that time is passed.
    AnimationClip& EventAt(float time, std::string name);
    /// Goes on to another state at the end.
    AnimationClip& Then(std::string state, float fadeSeconds = 0.f);

    std::string Name;
    float Length;
    Wrap Wrapping;
    std::vector<PoseTrack> Tracks;
    std::vector<Effect> Effects;
    /// In order of time.
    std::vector<Moment> Events;
    std::string NextState;
    float NextFadeSeconds = 0.f;
};

} // namespace Engine
