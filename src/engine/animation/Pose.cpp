#include "engine/animation/Pose.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

bool IsScale(Animated property) {
    return property >= Animated::ScaleX;
}

int AxisOf(Animated property) {
    return int(property) - int(IsScale(property) ? Animated::ScaleX : Animated::X);
}

float Read(const SceneObject& object, Animated property) {
    if (property == Animated::Angle)
        return std::remainder(EulerAngles(object.LocalRotation()).z, 360.f);
    return (IsScale(property) ? object.LocalScale() : object.LocalPosition())[AxisOf(property)];
}

Vec3 WithAxis(Vec3 vector, Animated property, float value) {
    vector[AxisOf(property)] = value;
    return vector;
}

void Write(SceneObject& object, Animated property, float value) {
    if (property == Animated::Angle)
        object.SetLocalRotation(RotationZ(value));
    else if (IsScale(property))
        object.SetLocalScale(WithAxis(object.LocalScale(), property, value));
    else
        object.SetLocalPosition(WithAxis(object.LocalPosition(), property, value));
}

} // namespace

void Pose::BlendInto(const AnimationClip& clip, SceneObject& root) {
    std::erase_if(_bindings, [](const Binding& binding) { return !binding.Object; });
    for (Binding& binding : _bindings) {
        binding.BlendStart = Read(*binding.Object, binding.Property);
        binding.Values = nullptr;
    }
    for (const AnimationClip::PoseTrack& track : clip.Tracks) {
        if (SceneObject* object = track.Path.empty() ? &root : root.Find(track.Path))
            Bind(*object, track.Property).Values = &track.Values;
        else
            Log::Error("The animation \"{}\" moves \"{}\", which {} does not have.", clip.Name, track.Path,
                       root.Path());
    }
}

Pose::Binding& Pose::Bind(SceneObject& object, Animated property) {
    for (Binding& binding : _bindings)
        if (binding.Object.Get() == &object && binding.Property == property)
            return binding;
    const float rest = Read(object, property);
    return _bindings.emplace_back(Binding{object, property, rest, rest});
}

void Pose::Show(float time, float weight) {
    for (const Binding& binding : _bindings) {
        float value = binding.Rest;
        if (binding.Values && IsScale(binding.Property))
            value *= binding.Values->Evaluate(time);
        else if (binding.Values)
            value += binding.Values->Evaluate(time);
        if (binding.Object)
            Write(*binding.Object, binding.Property, weight < 1.f ? Lerp(binding.BlendStart, value, weight) : value);
    }
    if (weight >= 1.f)
        std::erase_if(_bindings, [](const Binding& binding) { return !binding.Values; });
}

} // namespace Engine
