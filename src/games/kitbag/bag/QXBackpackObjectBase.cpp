/*
 * Shows the one visual that belongs to a piece's level, and adds the shake and the merge effect.
 * The resting rotation and scale are taken on waking, because both animations have to end there.
 */
#include "games/kitbag/bag/QXBackpackObjectBase.h"

#include "engine/tween/Tweens.h"

namespace Kitbag {

namespace {

constexpr Vec3 ShakeDegrees{0.f, 0.f, 5.f};
constexpr float ShakeSeconds = 0.2f;
constexpr float PunchStrength = 0.35f;
constexpr float PunchSeconds = 0.2f;

} // namespace

void QXBackpackObjectBase::OnWake() {
    _initialRotation = _visuals->Rotation();
    _initialScale = _visuals->LocalScale();
    SetVisual();
}

void QXBackpackObjectBase::ShowOnly(const std::vector<Ref<SceneObject>>& visuals, int index) {
    for (std::size_t i = 0; i < visuals.size(); ++i)
        visuals[i]->SetActive(int(i) == index);
}

void QXBackpackObjectBase::LevelUp() {
    ++_level;
    SetVisual();
    // Subtracting Forward puts the effect in front of the piece instead of inside it.
    _mergeParticle.InstantiateAt(Object().Position() + GetVisualCenter() - Forward).SetParent(Object());
    PunchVisuals();
}

void QXBackpackObjectBase::PunchVisuals() {
    // A punch still running is finished first, or the next one would start from a swollen scale.
    _punchTween.Complete();
    _punchTween = PunchScale(_visuals, PunchStrength, PunchSeconds, 1, 1.f).OwnedBy(this).OnComplete([this] {
        _visuals->SetLocalScale(_initialScale);
    });
}

void QXBackpackObjectBase::StartShaking() {
    // A second call while it shakes must not start another tween, since only the last handle could
    // be killed.
    if (!_shakeTween.IsPlaying())
        _shakeTween =
            ShakeRotation(_visuals, ShakeDegrees, ShakeSeconds).Forever(Loop::BackAndForth).With(Ease::Linear);
}

void QXBackpackObjectBase::StopShaking() {
    _shakeTween.Kill();
    _visuals->SetRotation(_initialRotation);
}

} // namespace Kitbag
