#pragma once

#include "engine/animation/Animator.h"

namespace Yard::YardAnimations {

/// The name of the look below a character's object, which the clips turn.
inline constexpr const char* Look = "Look";
/// When a swing lands: a blow, a shot, a chop.
inline constexpr float StrikeTime = 0.3f;

/// Idle, Walk, Attack (a blow that also gathers), GetHit and Die (which ends with the event that removes the dead).
void AddStates(Engine::Animator& animator);
/// The bow's stand-ins: an attack that looses an arrow.
Engine::AnimationSet BowSet();

} // namespace Yard::YardAnimations
