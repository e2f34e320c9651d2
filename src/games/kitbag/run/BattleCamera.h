#pragma once

#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Engine {
class Camera;
}

namespace Kitbag {

/// Moves the main camera between the bag and the lane, and shakes it.
class BattleCamera {
public:
    static constexpr float BattleHeight = 36.5f;
    static constexpr float PreparationHeight = 19.f;
    static constexpr float PannedHeight = 12.f;

    void Attach(Ref<Camera> camera);
    Ref<Camera> Get() const { return _camera; }

    void MoveToPhase(bool isBattlePhase);
    void PanDown(bool down);
    void Shake();
    void StopShaking() { _screenShakeTween.Kill(); }

private:
    void MoveToHeight(float height, float seconds);

    Ref<Camera> _camera;
    Vec3 _cameraInitialPosition{0.f};
    Tween _screenShakeTween;
};

} // namespace Kitbag
