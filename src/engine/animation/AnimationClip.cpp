/*
 * Builds a clip through chained calls, each of which changes the clip and returns it. Track and
 * Turn pass an empty parameter to TrackBy and TurnBy, which makes the curve follow time. Paths,
 * states and parameters are stored as plain names and not looked up here, so a misspelt one goes
 * unnoticed until the clip is played.
 */
#include "engine/animation/AnimationClip.h"

namespace Engine {

AnimationClip& AnimationClip::Track(std::string path, Animated property, Curve values) {
    return TrackBy({}, std::move(path), property, std::move(values));
}

AnimationClip& AnimationClip::TrackBy(std::string parameter, std::string path, Animated property, Curve values) {
    Tracks.push_back({std::move(path), property, std::move(values), std::move(parameter)});
    return *this;
}

AnimationClip& AnimationClip::Turn(std::string path, RotationCurve values) {
    return TurnBy({}, std::move(path), std::move(values));
}

AnimationClip& AnimationClip::TurnBy(std::string parameter, std::string path, RotationCurve values) {
    Turns.push_back({std::move(path), std::move(values), std::move(parameter)});
    return *this;
}

AnimationClip& AnimationClip::Drive(Effect effect) {
    Effects.push_back(std::move(effect));
    return *this;
}

AnimationClip& AnimationClip::EventAt(float time, std::string name, int argument) {
    // The upper bound keeps the list sorted and puts equals in order of adding: a new 0.2 among
    // 0.1, 0.2 and 0.5 goes just before 0.5.
    Events.insert(std::ranges::upper_bound(Events, time, {}, &AnimationEvent::Time), {time, std::move(name), argument});
    return *this;
}

AnimationClip& AnimationClip::Then(std::string state, float fadeSeconds) {
    NextState = std::move(state);
    NextFadeSeconds = fadeSeconds;
    return *this;
}

AnimationClip& AnimationClip::SpeedBy(std::string parameter) {
    SpeedParameter = std::move(parameter);
    return *this;
}

} // namespace Engine
