#include "engine/animation/Animator.h"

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

void Animator::CrossFade(std::string_view state, float seconds) {
    const auto found = std::ranges::find(_states, state, &AnimationClip::Name);
    if (found == _states.end())
        return Log::Warning("The animator of {} has no state \"{}\".", Object().Path(), state);
    _state = found->get();
    _time = 0.0;
    _fadeSeconds = seconds;
    ++_startCount;
    _pose.BlendInto(*_state, Object());
}

void Animator::SetTrigger(const std::string& name) {
    if (Trigger* trigger = _triggers.Find(name))
        trigger->IsSet = true;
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

void Animator::OnEnable() {
    running.push_back(this);
}

void Animator::OnDisable() {
    std::ranges::replace(running, this, nullptr);
}

void Animator::UpdateAll() {
    for (std::size_t i = 0, count = running.size(); i < count && Time::Delta() > 0.f; ++i)
        if (Animator* animator = running[i])
            Guarded([animator] { animator->Update(Time::Delta() * std::max(animator->Speed, 0.f)); });
    std::erase(running, nullptr);
}

void Animator::Update(float seconds) {
    if (_states.empty())
        return;
    if (!_state)
        Play(_states.front()->Name);
    FollowTrigger();
    const double before = std::exchange(_time, _time + seconds);
    Show();
    RaiseEvents(before, _time);
    if (!_state->NextState.empty() && _time > _state->Length)
        CrossFade(_state->NextState, _state->NextFadeSeconds);
}

void Animator::FollowTrigger() {
    for (auto& [name, trigger] : _triggers)
        if (std::exchange(trigger.IsSet, false))
            return CrossFade(trigger.State, trigger.FadeSeconds);
}

void Animator::Show() {
    const float time = Wrapped(_state->Wrapping, float(_time), _state->Length);
    _pose.Show(time, _time < _fadeSeconds ? float(_time / _fadeSeconds) : 1.f);
    for (const AnimationClip::Effect& effect : _state->Effects)
        effect(Object(), time);
}

/// Those from `from` up to but not including `to`, in every loop between; on the way back of a ping-pong, none.
void Animator::RaiseEvents(double from, double to) {
    const AnimationClip& clip = *_state;
    const int startCount = _startCount;
    const bool repeats = clip.Wrapping != Wrap::Clamp && clip.Length > 0.f;
    const double period = repeats ? clip.Length * (clip.Wrapping == Wrap::PingPong ? 2.0 : 1.0) : to;
    const double firstLoop = repeats ? std::max(std::ceil(from / period) - 1.0, 0.0) : 0.0;
    for (double loop = firstLoop; loop * period < to; ++loop)
        for (const AnimationClip::Moment& event : clip.Events)
            if (const double time = loop * period + event.Time; time >= from && time < to && _startCount == startCount)
                OnEvent.Raise(event.Name);
}

} // namespace Engine
