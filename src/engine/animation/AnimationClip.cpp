#include "engine/animation/AnimationClip.h"

namespace Engine {

AnimationClip& AnimationClip::Track(std::string path, Animated property, Curve values) {
    Tracks.push_back({std::move(path), property, std::move(values)});
    return *this;
}

AnimationClip& AnimationClip::Drive(Effect effect) {
    Effects.push_back(std::move(effect));
    return *this;
}

AnimationClip& AnimationClip::EventAt(float time, std::string name) {
    Events.insert(std::ranges::upper_bound(Events, time, {}, &Moment::Time), {time, std::move(name)});
    return *this;
}

AnimationClip& AnimationClip::Then(std::string state, float fadeSeconds) {
    NextState = std::move(state);
    NextFadeSeconds = fadeSeconds;
    return *this;
}

} // namespace Engine
