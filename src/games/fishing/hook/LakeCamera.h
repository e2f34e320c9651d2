#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/fishing/Namespaces.h"

namespace _Fishing {

class Hook;

/// Follows the hook down into the lake, and looks further ahead while it reels up.
class LakeCamera : public Component {
public:
    Ref<Hook> _hook;
    /// The highest the camera goes.
    float _camMaxY = 0.f;
    /// Height above the hook.
    float _offsetY = 0.f;
    /// Extra height while reeling.
    float _ascendOffsetDifference = 9.f;
    float _currentAscendOffsetDifference = 0.f;

    /// Keeps the camera's present height above the hook as its offset.
    void SetOffset();

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    void OnAscendStart();
    void OnAscendEnd();
    void OnFishHooked();
    Tween ExtraHeightTo(float from, float to, float seconds);

    Sequence _offsetTween;
    bool _firstFishHooked = false;
};

} // namespace _Fishing
