#pragma once

#include "engine/animation/Pose.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A component that hears the animation events of the animators on its object, by name. The animator looks for
/// receivers each time an event fires, so a handler added or removed meanwhile is heard or not, as it should be.
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

/// Plays one of its named states at a time, in game time. It begins with the first state that was added.
class Animator : public Component {
public:
    float Speed = 1.f;

private:
    // What each update reads, together after the component's own: most updates read nothing else of it.
    /// None is set unless this is; it may still be when none is.
    bool _isAnyTriggerSet = false;
    std::shared_ptr<const AnimationClip> _state;
    double _time = 0.0;
    float _fadeSeconds = 0.f;
    /// Tells whether an event's listener has started a state.
    int _startCount = 0;
    Pose _pose;

public:
    /// Raised for each event that the playing state passes, before the receivers on the object hear it.
    Event<const AnimationEvent&> OnEvent;

    Animator& AddState(const AnimationClip& clip) { return AddState(std::make_shared<const AnimationClip>(clip)); }
    /// For a clip that many animators share.
    Animator& AddState(std::shared_ptr<const AnimationClip> clip);
    /// A set trigger leads from any state to that one at the next update, and is used up.
    Animator& AddTrigger(std::string trigger, std::string state, float fadeSeconds = 0.f);
    /// A float that clips may follow, for their speed or for a track.
    Animator& AddFloat(std::string name, float value = 0.f);

    /// Starts the state from its beginning, the playing one too. An unknown name is a warning.
    void CrossFade(std::string_view state, float seconds);
    void Play(std::string_view state) { CrossFade(state, 0.f); }
    std::string_view CurrentState() const { return _state ? std::string_view(_state->Name) : ""; }
    /// Seconds since the current state began.
    float StateTime() const { return float(_time); }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    std::vector<std::string> TriggerNames() const;

    /// 0 for a float that was never added.
    float GetFloat(const std::string& name) const;
    /// An unknown name is a warning.
    void SetFloat(const std::string& name, float value);

    /// Its clips stand in for the states of the same names until another set is used. A state that is playing goes on
    /// at the same time in its new clip.
    void UseAnimationSet(const AnimationSet& set);
    void UseNoAnimationSet() { UseAnimationSet({}); }

    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Trigger {
        std::string State;
        float FadeSeconds = 0.f;
        bool IsSet = false;
    };

    std::shared_ptr<const AnimationClip> FindState(std::string_view name) const;
    void Update(float seconds);
    void FollowTrigger();
    void Show();
    void RaiseEvents(double from, double to);
    void Raise(const AnimationEvent& event);

    std::vector<std::shared_ptr<const AnimationClip>> _states;
    std::vector<std::shared_ptr<const AnimationClip>> _setStates;
    OrderedMap<std::string, Trigger> _triggers;
    AnimatorFloats _floats;
};

} // namespace Engine
