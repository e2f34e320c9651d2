/*
 * Moves the camera by tweening its height alone, between fixed heights or back to the one recorded
 * by Attach, which must come first.
 */
#include "games/kitbag/run/BattleCamera.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace Kitbag {
namespace {

constexpr float PhaseSeconds = 1.f;
constexpr float PanSeconds = 0.5f;
constexpr float ShakeSeconds = 0.25f;
constexpr float ShakeStrength = 0.15f;

} // namespace

void BattleCamera::Attach(Ref<Camera> camera) {
    _camera = camera;
    _cameraInitialPosition = camera->Object().Position();
}

void BattleCamera::MoveToPhase(bool isBattlePhase) {
    MoveToHeight(isBattlePhase ? BattleHeight : PreparationHeight, PhaseSeconds);
}

void BattleCamera::PanDown(bool down) {
    MoveToHeight(down ? PannedHeight : _cameraInitialPosition.y, PanSeconds);
}

void BattleCamera::MoveToHeight(float height, float seconds) {
    // Two tweens on the same height would fight, so the old one goes first.
    KillTweens(_camera);
    MoveYTo(_camera, height, seconds);
}

void BattleCamera::Shake() {
    // A shake ends at the battle height, whatever height it began at, which undoes any leftover
    // offset.
    const Vec3 rest(_cameraInitialPosition.x, BattleHeight, _cameraInitialPosition.z);
    StopShaking();
    _screenShakeTween = ShakePosition(_camera, ShakeStrength, ShakeSeconds).OnComplete([camera = _camera, rest] {
        camera->Object().SetPosition(rest);
    });
}

} // namespace Kitbag
