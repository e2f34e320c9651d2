#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Swings a notification badge for as long as it is shown.
class QXNotificationBubble : public Component {
public:
    float _initialRotation = 15.f;

protected:
    void OnEnable() override;
    void OnDisable() override { _bounceSequence.Kill(); }

private:
    Tween _bounceSequence;
};

} // namespace Kitbag
