/*
 * Sets the camera's height each late frame from the hook's height, a fixed offset and an extra
 * height that tweens change. The events of Hook start, restart and clear those tweens, which all
 * write _currentAscendOffsetDifference.
 */
#include "games/fishing/hook/LakeCamera.h"

#include "engine/tween/Tweens.h"
#include "games/fishing/hook/Hook.h"

namespace _Fishing {

void LakeCamera::OnStart() {
    Hook::OnAscendStart.Subscribe(this, &LakeCamera::OnAscendStart);
    Hook::OnHookReset.Subscribe(this, &LakeCamera::OnAscendEnd);
    Hook::OnFishHooked.Subscribe(this, &LakeCamera::OnFishHooked);
}

void LakeCamera::SetOffset() {
    _offsetY = Object().Position().y - _hook->Object().Position().y;
}

void LakeCamera::OnLateFrame() {
    if (!_hook)
        return;
    Vec3 position = Object().Position();
    // With the hook at -10, an offset of 3 and an extra height of 9 the sum is 2, which a _camMaxY
    // of 0 cuts to 0.
    position.y = std::min(_hook->Object().Position().y + _offsetY + _currentAscendOffsetDifference, _camMaxY);
    Object().SetPosition(position);
}

void LakeCamera::OnAscendStart() {
    _offsetTween.Kill();
    _currentAscendOffsetDifference = 0.f;
    _offsetTween = Sequence(this).Append(ExtraHeightTo(0.f, _ascendOffsetDifference, 3.f));
}

void LakeCamera::OnFishHooked() {
    // The first fish leaves the running tween alone; later ones restart it from the present extra
    // height, so the camera does not jump.
    if (!_firstFishHooked) {
        _firstFishHooked = true;
        return;
    }
    _offsetTween.Kill();
    const float low = 0.75f * _ascendOffsetDifference;
    _offsetTween = Sequence(this)
                       .Append(ExtraHeightTo(_currentAscendOffsetDifference, low, 1.f))
                       .Append(ExtraHeightTo(low, _ascendOffsetDifference, 2.f));
}

void LakeCamera::OnAscendEnd() {
    // Killed before the reset to zero, since a running tween would write its own value over it.
    _offsetTween.Kill();
    _currentAscendOffsetDifference = 0.f;
    _firstFishHooked = false;
}

Tween LakeCamera::ExtraHeightTo(float from, float to, float seconds) {
    return ValueTo(this, from, to, seconds, [this](float value) { _currentAscendOffsetDifference = value; });
}

} // namespace _Fishing
