#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace Widgets {
using namespace Engine;

/// Makes the button on its object sink under the finger, and look grey while it is off.
class ButtonFeedback : public Cloneable<ButtonFeedback> {
public:
    /// What sinks.
    Ref<Transform> Face;
    /// Shown while the button is off. Optional.
    Ref<SceneObject> OffLook;

    void Rewire(const CloneMap& map) override;

private:
    void OnWake() override;
    void FollowButton();
    void Sink(bool isDown);

    bool _isDown = false;
    Tween _tween;
};

} // namespace Widgets
