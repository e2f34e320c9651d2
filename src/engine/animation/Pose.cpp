/*
 * Keeps one binding for each pair of object and property that clips move, and writes the blended
 * values to the objects. BlendInto records what is shown now and points the bindings at the new
 * clip's tracks; Show then works out each target from the rest value and goes towards it by the
 * weight. The bindings hold bare pointers into the clip, so it must stay alive until the next
 * BlendInto, even after the blend is over.
 */
#include "engine/animation/Pose.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Relies on the three scales standing side by side in the enumeration.
bool IsScale(Animated property) {
    return property >= Animated::ScaleX && property <= Animated::ScaleZ;
}

// Y and ScaleY both give 1. Angle and Rotation have no axis and must not come here.
int AxisOf(Animated property) {
    return int(property) - int(IsScale(property) ? Animated::ScaleX : Animated::X);
}

glm::vec4 FromQuat(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The quaternion is built with w first, while the vector keeps it last.
Quat ToQuat(glm::vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

glm::vec4 Read(const SceneObject& object, Animated property) {
    if (property == Animated::Rotation)
        return FromQuat(object.LocalRotation());
    // An angle of 350 degrees reads as -10, so that a blend back to a rest near 0 takes the short
    // way.
    if (property == Animated::Angle)
        return glm::vec4(std::remainder(EulerAngles(object.LocalRotation()).z, 360.f));
    return glm::vec4((IsScale(property) ? object.LocalScale() : object.LocalPosition())[AxisOf(property)]);
}

Vec3 WithAxis(Vec3 vector, Animated property, float value) {
    vector[AxisOf(property)] = value;
    return vector;
}

void Write(SceneObject& object, Animated property, glm::vec4 value) {
    if (property == Animated::Rotation)
        object.SetLocalRotation(ToQuat(value));
    else if (property == Animated::Angle)
        object.SetLocalRotation(RotationZ(value.x));
    else if (IsScale(property))
        object.SetLocalScale(WithAxis(object.LocalScale(), property, value.x));
    else
        object.SetLocalPosition(WithAxis(object.LocalPosition(), property, value.x));
}

glm::vec4 Blend(Animated property, glm::vec4 from, glm::vec4 to, float weight) {
    if (property == Animated::Rotation)
        return FromQuat(glm::normalize(glm::slerp(ToQuat(from), ToQuat(to), weight)));
    return glm::vec4(Lerp(from.x, to.x, weight));
}

float SampleAt(const std::string& parameter, float time, const AnimatorFloats& floats) {
    if (parameter.empty())
        return time;
    // A float that the animator does not have counts as 0, without a warning.
    const float* value = floats.Find(parameter);
    return value ? *value : 0.f;
}

} // namespace

void Pose::BlendInto(const AnimationClip& clip, SceneObject& root) {
    std::erase_if(_bindings, [](const Binding& binding) { return !binding.Object; });
    // A binding that the new clip does not take up stays without a track, so that Show leads it
    // back to rest instead of leaving it where it stood.
    for (Binding& binding : _bindings) {
        binding.BlendStart = Read(*binding.Object, binding.Property);
        binding.Track = nullptr;
        binding.Turn = nullptr;
    }
    for (const AnimationClip::PoseTrack& track : clip.Tracks)
        if (Binding* binding = Bind(track.Path, track.Property, root, clip))
            binding->Track = &track;
    for (const AnimationClip::TurnTrack& turn : clip.Turns)
        if (Binding* binding = Bind(turn.Path, Animated::Rotation, root, clip))
            binding->Turn = &turn;
}

// The result holds only until the next call, since a new binding may move the others in memory.
Pose::Binding* Pose::Bind(const std::string& path, Animated property, SceneObject& root, const AnimationClip& clip) {
    SceneObject* object = path.empty() ? &root : root.Find(path);
    if (!object) {
        Log::Error("The animation \"{}\" moves \"{}\", which {} does not have.", clip.Name, path, root.Path());
        return nullptr;
    }
    // Reusing a binding keeps its first rest value. Reading the rest again in mid-motion would
    // make the pose drift with each change of clip.
    for (Binding& binding : _bindings)
        if (binding.Object.Get() == object && binding.Property == property)
            return &binding;
    const glm::vec4 rest = Read(*object, property);
    return &_bindings.emplace_back(Binding{*object, property, rest, rest});
}

Pose::Value Pose::Target(const Binding& binding, float time, const AnimatorFloats& floats) {
    // The turn stands to the right of the rest, so it goes about the part's own axes as they lie
    // at rest.
    if (binding.Turn)
        return FromQuat(ToQuat(binding.Rest) *
                        binding.Turn->Values.Evaluate(SampleAt(binding.Turn->Parameter, time, floats)));
    if (!binding.Track)
        return binding.Rest;
    const float value = binding.Track->Values.Evaluate(SampleAt(binding.Track->Parameter, time, floats));
    // With a rest of 2 and a curve value of 1.5, a scale becomes 3 and a position 3.5.
    return glm::vec4(IsScale(binding.Property) ? binding.Rest.x * value : binding.Rest.x + value);
}

void Pose::Show(float time, float weight, const AnimatorFloats& floats) {
    for (const Binding& binding : _bindings) {
        const Value value = Target(binding, time, floats);
        if (binding.Object)
            Write(*binding.Object, binding.Property,
                  weight < 1.f ? Blend(binding.Property, binding.BlendStart, value, weight) : value);
    }
    // These have just been written at their rest, so nothing jumps; if a clip takes one up again,
    // its rest is read anew.
    if (weight >= 1.f)
        std::erase_if(_bindings, [](const Binding& binding) { return !binding.IsAnimated(); });
}

} // namespace Engine
