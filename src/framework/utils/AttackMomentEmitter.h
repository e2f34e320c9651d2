#pragma once

#include "engine/animation/Animator.h"

namespace Drune {
using namespace Engine;

/// Passes on the moment at which an animation's attack lands: the animator's events "OnAttackMoment" and
/// "OnAttackMomentInt", whose argument is the side that throws (−1 the left hand).
class AttackMomentEmitter : public Component, public AnimationEventReceiver {
public:
    Event<> AttackMoment;
    Event<int> AttackMomentInt;

    void OnAttackMoment() const { AttackMoment.Raise(); }
    void OnAttackMomentInt(int i) const { AttackMomentInt.Raise(i); }

    void OnAnimationEvent(const AnimationEvent& event) override {
        if (event.Name == "OnAttackMoment")
            OnAttackMoment();
        else if (event.Name == "OnAttackMomentInt")
            OnAttackMomentInt(event.Argument);
    }
};

} // namespace Drune
