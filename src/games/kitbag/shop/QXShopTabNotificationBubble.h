#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Marks the shop's tab while a freebie waits, at most once in a visit to the menu.
class QXShopTabNotificationBubble : public Component {
public:
    Ref<SceneObject> _notificationBubble;

    void Enable() {
        if (!std::exchange(_enabledOnce, true))
            _notificationBubble->SetActive(true);
    }
    void Disable() { _notificationBubble->SetActive(false); }

private:
    bool _enabledOnce = false;
};

} // namespace Kitbag
