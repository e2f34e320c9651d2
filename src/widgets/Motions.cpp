/*
 * Turns an object a little on every frame, or scales it up each time it is enabled.
 */
#include "widgets/Motions.h"

#include "engine/tween/Tweens.h"

namespace Widgets {
namespace {

constexpr float PopStartScale = 0.7f;
constexpr float PopSeconds = 0.22f;

} // namespace

void Spin::OnFrame() {
    Object().Rotate(RotationZ(_degreesPerSecond * Time::RealDelta()));
}

void PopIn::OnEnable() {
    // `OutBack` goes a little past 1 before settling.
    _tween = ScaleTo(Object(), 1.f, PopSeconds).From(PopStartScale).With(Ease::OutBack).RealTime();
}

} // namespace Widgets
