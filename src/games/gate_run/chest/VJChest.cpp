/*
 * Brings the chest into the scenery and plays its opening. Init shows it and, if there is a game
 * manager, hangs it under the background objects. Open sends a copy of the gate picture to it, and
 * the arrival of that copy starts the animation and the sound.
 */
#include "games/gate_run/chest/VJChest.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clone.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/feedback/SoundManager.h"
#include "games/gate_run/gates/VJGateManager.h"
#include "games/gate_run/run/VJGameManager.h"

namespace VJ {
namespace {

constexpr float FlightSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.2f;
constexpr float OpenFadeSeconds = 0.1f;

} // namespace

void VJChest::Init() {
    Object().SetActive(true);
    if (const Ref<VJGameManager> game = VJGameManager::Instance())
        Object().SetParent(game->BackgroundObjects, true);
}

void VJChest::Open() {
    // The gate's picture leaves the top bar and drops into the chest, which opens as it lands.
    const Camera* camera = _mainCamera ? _mainCamera.Get() : Camera::Main();
    const Vec2 chestPoint(camera->WorldToScreen(Object().Position()));
    // The copy flies; the original stays in the bar and is merely made transparent.
    SceneObject& copy = Clone(_topBarGateImage->Object(), _gameCanvas, ClonePlace::SameWorld);
    _topBarGateImage->SetAlpha(0.f);
    // Without a last gate the flight takes no time, but the sequence still runs, so the chest
    // opens after the 0.2 s of shrinking instead of 0.7 s.
    const float seconds = VJGateManager::LastGateType == VJGateType::None ? 0.f : FlightSeconds;
    const Ref<RectTransform> picture = *copy.AsRect();
    Sequence(this)
        .Append(MoveTo(picture, Vec3(chestPoint, 0.f), seconds).With(Ease::InQuart))
        .Append(ScaleTo(picture, 0.f, ShrinkSeconds).With(Ease::Linear))
        .OnComplete([this, picture] { OnPictureArrived(picture); });
}

void VJChest::OnPictureArrived(Ref<RectTransform> picture) {
    // The copy may have gone during the flight; the chest opens all the same.
    if (picture)
        Destroy(picture->Object());
    _animator->CrossFade("Open", OpenFadeSeconds);
    SoundManager::PlayClip("WaveEndChest", {.volume = 0.5f, .pitchVariance = 0.02f});
}

} // namespace VJ
