#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Drune {
using namespace Engine;

/// The tutorials' tapping hand. It goes on while the game stands still.
class RQFTUEHand : public Component {
public:
    /// Its pivot is the fingertip.
    Ref<RectTransform> HandRect;
    Ref<Image> _hand;
    std::vector<Sprite> _handSprites;

    /// Moves under the target, points at its origin and begins to tap.
    void Init(ObjectRef target);
    void Kill();

private:
    Tween _clickSequence;
};

} // namespace Drune
