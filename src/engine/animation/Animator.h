#pragma once

#include "engine/animation/Pose.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one of its named states at a time, in game time. It begins with the first state that was added.
class Animator : public Component {
public:
    float Speed = 1.f;
    /// Raised with the name of each event that the playing state passes.
    Event<const std::string&> OnEvent;

    Animator& AddState(const AnimationClip& clip) { return AddState(std::make_shared<const AnimationClip>(clip)); }
    /// For a clip that many animators share.
    Animator& AddState(std::shared_ptr<const AnimationClip> clip);
    /// A set trigger leads from any state to that one at the next update, and is used up.
    Animator& AddTrigger(std::string trigger, std::string state, float fadeSeconds = 0.f);

    /// Starts the state from its beginning. An unknown name is a warning.
    void CrossFade(std::string_view state, float seconds);
    void Play(std::string_view state) { CrossFade(state, 0.f); }
    std::string_view CurrentState() const { return _state ? std::string_view(_state->Name) : ""; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    std::vector<std::string> TriggerNames() const;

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

    void Update(float seconds);
    void FollowTrigger();
    void Show();
    void RaiseEvents(double from, double to);

    std::vector<std::shared_ptr<const AnimationClip>> _states;
    OrderedMap<std::string, Trigger> _triggers;
    Pose _pose;
    const AnimationClip* _state = nullptr;
    double _time = 0.0;
    float _fadeSeconds = 0.f;
    /// Tells whether an event's listener has started a state.
    int _startCount = 0;
};

} // namespace Engine
