/*
 * Sets a trigger on an animator, on request with the others reset.
 */
#pragma once

#include "engine/animation/Animator.h"

namespace Drune::AnimatorExtensions {
using namespace Engine;

inline void ResetAllAnimatorTriggers(Animator& animator) {
    for (const std::string& name : animator.TriggerNames())
        animator.ResetTrigger(name);
}

inline void SetTrigger(Animator& animator, const std::string& name, bool resetAllTriggers) {
    // Resetting has to come first, or it would clear the trigger that was just set.
    if (resetAllTriggers)
        ResetAllAnimatorTriggers(animator);
    animator.SetTrigger(name);
}

} // namespace Drune::AnimatorExtensions
