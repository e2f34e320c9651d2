/*
 * Runs each shake as a tween that writes to an offset of its own, and adds these up into the
 * camera late in the frame.
 */
#include "engine/render/CameraShake.h"

#include "engine/tween/Tweens.h"

namespace Engine {

Tween CameraShake::Start(Camera& camera, float seconds, float strength, int vibrato, float randomness) {
    CameraShake* shaker = camera.Object().Get<CameraShake>();
    if (!shaker)
        shaker = &camera.Object().Add<CameraShake>();
    shaker->_camera = camera;
    // Held by both the tween's callback and the list, so the callback may still write once the
    // entry is gone.
    const auto offset = std::make_shared<Vec3>(0.f);
    const auto apply = [offset](Vec3 value) { *offset = value; };
    const Tween shake =
        ShakeOffset(shaker, camera.Object(), Vec3(strength, strength, 0.f), seconds, vibrato, randomness, apply);
    shaker->_shakes.push_back({shake, offset});
    return shake;
}

void CameraShake::OnLateFrame() {
    // Ended shakes go before the sum, so none leaves its last offset behind.
    std::erase_if(_shakes, [](const Shake& shake) { return !shake.Handle.IsAlive(); });
    Vec3 sum(0.f);
    for (const Shake& shake : _shakes)
        sum += *shake.Offset;
    if (_camera)
        _camera->Offset = sum;
}

} // namespace Engine
