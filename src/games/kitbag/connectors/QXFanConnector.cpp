/*
 * Sends soldiers to the castle by way of a fan: they march to it, wait, fly over the wall and drop
 * to their final height. Times and places vary at random per soldier, so that a group does not
 * move as one. The fan's spin and wind follow the battle.
 */
#include "games/kitbag/connectors/QXFanConnector.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "games/kitbag/units/states/QXSoldierWalkState.h"

namespace Kitbag {
namespace {

float EitherWay(float variance) {
    return Random::Range(-variance, variance);
}

} // namespace

void QXFanConnector::StartFanVisuals(bool start) {
    // Ending the old spin first keeps a repeated start from running two at once.
    _fanSpinTween.Kill();
    if (start) {
        _fanSpinTween = RotateBy(_fanVisual, Up * 360.f, _fanSpinDuration).With(Ease::Linear).Forever().OwnedBy(this);
        _windParticle->Play();
    } else {
        _fanVisual->SetRotation(NoRotation);
        _windParticle->Stop();
    }
}

/// A traveller is never in the walk state, so the animator does its stepping.
void QXFanConnector::SetWiggleActive(QXSoldier& localHero, bool active) {
    localHero.Object().Get<QXSoldierWalkState>()->WiggleOverride = active;
    localHero.Animator->CrossFade(active ? "March" : "Stand", 0.1f);
}

Sequence QXFanConnector::PlanTrip(QXSoldier& hero) {
    hero.Object().SetPosition(_heroSpawnPoint->Position() - Forward * float(Random::Range(0, 2)));
    // Makes a step for the sequence. The switch happens when the trip reaches that step, not while
    // it is being planned.
    const auto wiggle = [traveller = Ref(hero)](bool active) { return [=] { SetWiggleActive(*traveller, active); }; };
    return Sequence(this)
        .Call(wiggle(true))
        .Append(WalkToFan(hero))
        .Wait(_heroJumpDelay * (1.f + EitherWay(_heroJumpDelayVariance)))
        .Call(wiggle(false))
        .Append(FlyOverWall(hero))
        .Append(MoveYTo(hero, _heroFinalTarget->Position().y, _heroTargetReachDuration).With(Ease::InQuart));
}

Tween QXFanConnector::WalkToFan(QXSoldier& hero) const {
    const float x = _heroJumpPoint->Position().x + EitherWay(_heroJumpPointXVariance);
    // With a duration of 1 and a variance of 0.5, the walk takes between 0.5 and 1.5 s.
    return MoveXTo(hero, x, _heroWalkDuration * (1.f + EitherWay(_heroWalkDurationVariance))).With(Ease::Linear);
}

Tween QXFanConnector::FlyOverWall(QXSoldier& hero) const {
    // Landing places scatter to both sides, but vertically only upwards from the landing point.
    const Vec3 scatter{EitherWay(_heroLandXVariance), Random::Range(0.f, _heroLandYVariance), 0.f};
    return JumpTo(hero, _heroLandPoint->Position() + scatter, _heroJumpPower, 1, _heroJumpDuration);
}

} // namespace Kitbag
