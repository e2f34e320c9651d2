/*
 * Plays an endless hop and squash on a UI element, started on a beat counted from the scene's
 * load. OnEnable waits for the next beat, and StartCycle then builds a loop in which squashes run
 * end to end while hops are inserted over them. Stop kills both and returns the element to rest.
 */
#include "games/kitbag/attention/QXBouncingIndicator.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

namespace Kitbag {
namespace {

constexpr Vec3 Squashes[] = {{0.7f, 1.3f, 1.f}, {1.1f, 0.9f, 1.f}, {0.8f, 1.2f, 1.f}, {1.2f, 0.8f, 1.f}, Vec3(1.f)};
constexpr int HopsPerCycle = 2;

} // namespace

void QXBouncingIndicator::OnWake() {
    Object().SetLocalScale(1.f);
    // With the defaults, five squashes of 0.15 s and a wait of 2 s make 2.75 s. OnEnable divides
    // by this, so it must be set first.
    _animationCycleTime = float(std::size(Squashes)) * StepDuration + WaitTime;
}

void QXBouncingIndicator::OnEnable() {
    Stop();
    // Enabled 4 s after the load, it is 1.25 s into a beat of 2.75 s and waits another 1.5 s.
    const float delay = _animationCycleTime - std::fmod(Scenes::SecondsSinceLoad(), _animationCycleTime);
    _syncDelay = After(this, delay, [this] { StartCycle(); });
}

void QXBouncingIndicator::ComputePositions() {
    const RectTransform& rect = GetRect();
    const float height = rect.Size().y > 0.f ? rect.Size().y : rect.SizeDelta().y;
    _yStart = rect.AnchoredPosition().y;
    _yJump = _yStart + height * JumpHeightPercentage;
}

void QXBouncingIndicator::StartCycle() {
    ComputePositions();
    const auto lift = [this](float share) { SetY(Lerp(_yStart, _yJump, share)); };
    const Sequence cycle = Sequence(this).Call([this] { ComputePositions(); });
    for (Vec3 squash : Squashes)
        cycle.Append(ScaleTo(this, squash, StepDuration).With(Ease::InOutSine));
    cycle.Wait(WaitTime);
    for (int hop = 0; hop < HopsPerCycle; ++hop) {
        // By default the hops take off at 0 s and 0.3 s, and the fifth squash restores the scale
        // on the ground.
        const float takeOff = float(2 * hop) * StepDuration;
        cycle.Insert(takeOff, ValueTo(this, 0.f, 1.f, StepDuration, lift).With(Ease::OutSine));
        cycle.Insert(takeOff + StepDuration, ValueTo(this, 1.f, 0.f, StepDuration, lift).With(Ease::InSine));
    }
    _sequence = cycle.Forever();
}

void QXBouncingIndicator::SetY(float y) {
    GetRect().SetAnchoredPosition({GetRect().AnchoredPosition().x, y});
}

void QXBouncingIndicator::Stop() {
    // Left in mid-air, it would take that height for its resting place.
    if (_sequence.IsAlive()) {
        SetY(_yStart);
        Object().SetLocalScale(1.f);
    }
    _sequence.Kill();
    _syncDelay.Kill();
    KillTweens(this);
}

} // namespace Kitbag
