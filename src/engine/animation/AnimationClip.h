#pragma once

#include "engine/animation/RotationCurve.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Curve.h"

#include <functional>
#include <memory>

namespace Engine {

/// What a track changes, measured from the pose that the object had when it was first animated: positions and the angle
/// (degrees about z) are added to it, scales multiply it. A turn (`AnimationClip::Turn`) also replaces the angle.
enum class Animated { X, Y, Z, Angle, ScaleX, ScaleY, ScaleZ, Rotation };

/// A moment of a clip that the animator reports to its listeners and to the receivers on its object.
struct AnimationEvent {
    float Time = 0.f;
    std::string Name;
    /// Which hand throws, for example.
    int Argument = 0;
};

/// One named state of an animator. Curves run over seconds; paths are below the animator's object, "" being itself.
///
///     AnimationClip("Happy", 0.5f, Wrap::Loop).Track("Body", Animated::Y, Curve::Smooth({{0, 0}, {0.25f, 1}, {0.5f,
///     0}}))
struct AnimationClip {
    struct PoseTrack {
        std::string Path;
        Animated Property;
        Curve Values;
        /// Set when the curve runs over an animator float rather than over time.
        std::string Parameter;
    };
    struct TurnTrack {
        std::string Path;
        RotationCurve Values;
        std::string Parameter;
    };
    using Effect = std::function<void(SceneObject& root, float time)>;

    explicit AnimationClip(std::string name, float length = 0.f, Wrap wrap = Wrap::Clamp)
        : Name(std::move(name)), Length(length), Wrapping(wrap) {}

    AnimationClip& Track(std::string path, Animated property, Curve values);
    /// Follows the animator's float `parameter` instead of time, as a lean follows the speed.
    AnimationClip& TrackBy(std::string parameter, std::string path, Animated property, Curve values);
    /// Turns a part from its rest, in three dimensions.
    AnimationClip& Turn(std::string path, RotationCurve values);
    AnimationClip& TurnBy(std::string parameter, std::string path, RotationCurve values);
    /// For what is no pose, such as a sprite's frames. It is not cross-faded.
    AnimationClip& Drive(Effect effect);
    /// Raises an event whenever that time is passed.
    AnimationClip& EventAt(float time, std::string name, int argument = 0);
    /// Goes on to another state at the end.
    AnimationClip& Then(std::string state, float fadeSeconds = 0.f);
    /// Plays faster or slower as the animator's float `parameter` says, on top of the animator's own speed.
    AnimationClip& SpeedBy(std::string parameter);

    std::string Name;
    float Length;
    Wrap Wrapping;
    std::vector<PoseTrack> Tracks;
    std::vector<TurnTrack> Turns;
    std::vector<Effect> Effects;
    /// In order of time.
    std::vector<AnimationEvent> Events;
    std::string NextState;
    float NextFadeSeconds = 0.f;
    std::string SpeedParameter;
};

/// Clips that stand in for the animator's states of the same names while the set is in use, as an axe brings its own
/// swing. A set may add states too.
struct AnimationSet {
    std::vector<std::shared_ptr<const AnimationClip>> Clips;

    AnimationSet& Add(const AnimationClip& clip) {
        Clips.push_back(std::make_shared<const AnimationClip>(clip));
        return *this;
    }
};

} // namespace Engine
