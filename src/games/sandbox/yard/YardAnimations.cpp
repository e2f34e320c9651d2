#include "games/sandbox/yard/YardAnimations.h"

#include "framework/characters/AttackModule.h"
#include "framework/characters/HealthModule.h"

namespace Yard::YardAnimations {
namespace {

using namespace Engine;

/// The harvesting swing hears this moment while a harvest listens for it.
constexpr const char* GatherMoment = "OnResourceGatherMoment";

std::string Part(std::string_view path) {
    return std::string(Look) + "/" + std::string(path);
}

/// A turn about x; a positive angle raises an arm in front of the body.
RotationCurve::Key Pitch(float time, float degrees) {
    return {time, Euler({degrees, 0.f, 0.f})};
}

AnimationClip Idle() {
    AnimationClip clip("Idle", 1.6f, Wrap::Loop);
    clip.Track(Part("body"), Animated::Y, Curve::Smooth({{0.f, 0.f}, {0.8f, 0.03f}, {1.6f, 0.f}}));
    clip.Turn(Part("body/armLeft"), RotationCurve{Pitch(0.f, 0.f), Pitch(0.8f, 5.f), Pitch(1.6f, 0.f)});
    return clip;
}

AnimationClip Walk() {
    AnimationClip clip("Walk", 0.5f, Wrap::Loop);
    clip.Track(Part("body"), Animated::Y,
               Curve::Smooth({{0.f, 0.f}, {0.125f, 0.06f}, {0.25f, 0.f}, {0.375f, 0.06f}, {0.5f, 0.f}}));
    clip.Turn(Part("body/armLeft"), RotationCurve{Pitch(0.f, -25.f), Pitch(0.25f, 25.f), Pitch(0.5f, -25.f)});
    clip.Turn(Part("body/armRight"), RotationCurve{Pitch(0.f, 25.f), Pitch(0.25f, -25.f), Pitch(0.5f, 25.f)});
    return clip;
}

/// The weapon arm winds up over the head and comes down in front; the blow lands at the bottom of the swing.
AnimationClip Swing(std::string_view moment) {
    AnimationClip clip("Attack", 0.6f);
    clip.Turn(Part("body/armRight"),
              RotationCurve{Pitch(0.f, 0.f), Pitch(0.16f, 160.f), Pitch(StrikeTime, 45.f), Pitch(0.6f, 0.f)});
    clip.Turn(Part("body"),
              RotationCurve{Pitch(0.f, 0.f), Pitch(0.16f, -8.f), Pitch(StrikeTime, 12.f), Pitch(0.6f, 0.f)});
    clip.EventAt(StrikeTime, std::string(moment));
    clip.EventAt(StrikeTime, GatherMoment);
    clip.Then("Idle", 0.1f);
    return clip;
}

/// Both arms raised before the body, drawn back and let go.
AnimationClip Shot() {
    AnimationClip clip("Attack", 0.6f);
    clip.Turn(Part("body/armRight"),
              RotationCurve{Pitch(0.f, 0.f), Pitch(0.15f, 90.f), Pitch(StrikeTime, 90.f), Pitch(0.6f, 0.f)});
    clip.Turn(Part("body/armLeft"),
              RotationCurve{Pitch(0.f, 0.f), Pitch(0.15f, 80.f), Pitch(StrikeTime, 60.f), Pitch(0.6f, 0.f)});
    clip.EventAt(StrikeTime, std::string(Drune::AttackModule::ShootProjectileMomentEvent));
    clip.EventAt(StrikeTime, GatherMoment);
    clip.Then("Idle", 0.1f);
    return clip;
}

AnimationClip GetHit() {
    AnimationClip clip("GetHit", 0.3f);
    clip.Turn(Part("body"), RotationCurve{Pitch(0.f, 0.f), Pitch(0.08f, -14.f), Pitch(0.3f, 0.f)});
    clip.Then("Idle", 0.1f);
    return clip;
}

/// Falls back and sinks; the dead leave with the last moment.
AnimationClip Die() {
    AnimationClip clip("Die", 0.9f);
    clip.Turn(Part("body"), RotationCurve{Pitch(0.f, 0.f), Pitch(0.15f, 12.f), Pitch(0.6f, -85.f)});
    clip.Track(Part("body"), Animated::Y, Curve{{0.f, 0.f}, {0.15f, 0.1f}, {0.6f, -0.15f}, {0.9f, -0.3f}});
    clip.Turn(Part("body/armLeft"), RotationCurve{Pitch(0.f, 0.f), Pitch(0.6f, 150.f)});
    clip.Turn(Part("body/armRight"), RotationCurve{Pitch(0.f, 0.f), Pitch(0.6f, 150.f)});
    clip.EventAt(0.88f, std::string(Drune::HealthModule::DeadAnimationCompletedEvent));
    return clip;
}

} // namespace

void AddStates(Animator& animator) {
    animator.AddState(Idle()).AddState(Walk()).AddState(Swing(Drune::AttackModule::MeleeWeaponDamageMomentEvent));
    animator.AddState(GetHit()).AddState(Die());
}

AnimationSet BowSet() {
    AnimationSet set;
    set.Add(Shot());
    return set;
}

} // namespace Yard::YardAnimations
