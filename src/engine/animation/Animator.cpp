#include "engine/animation/Animator.h"

#include "engine/core/Prefetch.h"

#include <functional>

namespace Engine {
namespace {

/// An animator that is disabled leaves a gap, since that may happen in the middle of an update.
std::vector<Animator*> running;

} // namespace

Animator& Animator::AddState(std::shared_ptr<const AnimationClip> clip) {
    _states.push_back(std::move(clip));
    return *this;
}

Animator& Animator::AddTrigger(std::string trigger, std::string state, float fadeSeconds) {
    _triggers[trigger] = {std::move(state), fadeSeconds};
    return *this;
}

Animator& Animator::AddFloat(std::string name, float value) {
    _floats[name] = value;
    return *this;
}

std::shared_ptr<const AnimationClip> Animator::FindState(std::string_view name) const {
    for (const auto* states : {&_setStates, &_states})
        if (const auto found = std::ranges::find(*states, name, &AnimationClip::Name); found != states->end())
            return *found;
    return nullptr;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    std::shared_ptr<const AnimationClip> clip = FindState(state);
    if (!clip)
        return Log::Warning("The animator of {} has no state \"{}\".", Object().Path(), state);
    _state = std::move(clip);
    _time = 0.0;
    _fadeSeconds = seconds;
    ++_startCount;
    _pose.BlendInto(*_state, Object());
}

void Animator::SetTrigger(const std::string& name) {
    if (Trigger* trigger = _triggers.Find(name))
        trigger->IsSet = _isAnyTriggerSet = true;
    else
        Log::Warning("The animator of {} has no trigger \"{}\".", Object().Path(), name);
}

void Animator::ResetTrigger(const std::string& name) {
    if (Trigger* trigger = _triggers.Find(name))
        trigger->IsSet = false;
}

std::vector<std::string> Animator::TriggerNames() const {
    std::vector<std::string> names;
    for (const auto& [name, trigger] : _triggers)
        names.push_back(name);
    return names;
}

float Animator::GetFloat(const std::string& name) const {
    const float* value = _floats.Find(name);
    return value ? *value : 0.f;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (float* known = _floats.Find(name))
        *known = value;
    else
        Log::Warning("The animator of {} has no float \"{}\".", Object().Path(), name);
}

void Animator::UseAnimationSet(const AnimationSet& set) {
    _setStates = set.Clips;
    if (!_state)
        return;
    // The old clip may be gone with the old set, so the pose lets go of it at once. A state that only the old set had
    // plays on to its end.
    if (std::shared_ptr<const AnimationClip> clip = FindState(_state->Name); clip && clip != _state) {
        _state = std::move(clip);
        ++_startCount;
        _pose.BlendInto(*_state, Object());
    }
}

void Animator::OnEnable() {
    running.push_back(this);
}

void Animator::OnDisable() {
    std::ranges::replace(running, this, nullptr);
}

void Animator::UpdateAll() {
    for (std::size_t i = 0, count = running.size(); i < count && Time::Delta() > 0.f; ++i) {
        PrefetchAhead(running, i, std::identity());
        if (Animator* animator = running[i])
            Guarded([animator] { animator->Update(Time::Delta() * std::max(animator->Speed, 0.f)); });
    }
    std::erase(running, nullptr);
}

void Animator::Update(float seconds) {
    if (!_state && !_states.empty())
        Play(_states.front()->Name);
    if (!_state)
        return;
    FollowTrigger();
    if (!_state->SpeedParameter.empty())
        seconds *= std::max(GetFloat(_state->SpeedParameter), 0.f);
    const double before = std::exchange(_time, _time + seconds);
    Show();
    RaiseEvents(before, _time);
    if (!_state->NextState.empty() && _time > _state->Length)
        CrossFade(_state->NextState, _state->NextFadeSeconds);
}

/// Another may still be set after the first is used up, and is looked for at the next update.
void Animator::FollowTrigger() {
    if (!std::exchange(_isAnyTriggerSet, false))
        return;
    for (auto& [name, trigger] : _triggers)
        if (std::exchange(trigger.IsSet, false)) {
            _isAnyTriggerSet = true;
            return CrossFade(trigger.State, trigger.FadeSeconds);
        }
}

void Animator::Show() {
    const float time = Wrapped(_state->Wrapping, float(_time), _state->Length);
    _pose.Show(time, _time < _fadeSeconds ? float(_time / _fadeSeconds) : 1.f, _floats);
    for (const AnimationClip::Effect& effect : _state->Effects)
        effect(Object(), time);
}

/// Those from `from` up to but not including `to`, in every loop between; on the way back of a ping-pong, none. A
/// listener that starts a state, this one included, cuts the rest short.
void Animator::RaiseEvents(double from, double to) {
    const std::shared_ptr<const AnimationClip> clip = _state;
    const int startCount = _startCount;
    const bool repeats = clip->Wrapping != Wrap::Clamp && clip->Length > 0.f;
    const double period = repeats ? clip->Length * (clip->Wrapping == Wrap::PingPong ? 2.0 : 1.0) : to;
    const double firstLoop = repeats ? std::max(std::ceil(from / period) - 1.0, 0.0) : 0.0;
    for (double loop = firstLoop; loop * period < to; ++loop)
        for (const AnimationEvent& event : clip->Events)
            if (const double time = loop * period + event.Time; time >= from && time < to && _startCount == startCount)
                Raise(event);
}

void Animator::Raise(const AnimationEvent& event) {
    OnEvent.Raise(event);
    // Components leave only at the end of the frame, so the places stay; one added meanwhile waits for the next event.
    const auto& components = Object().Components();
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].get();
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component); receiver && component->IsRunning())
            Guarded([receiver, &event] { receiver->OnAnimationEvent(event); });
    }
}

} // namespace Engine
