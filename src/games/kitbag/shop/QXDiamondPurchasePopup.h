#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Offers diamonds between two waves, when a summon costs more than the player has.
class QXDiamondPurchasePopup : public Component {
public:
    static inline Event<> OnPurchaseCompleted;

    Ref<SceneObject> _closeButton;
    Ref<SceneObject> _fadeBG;
    Ref<SceneObject> _content;
    float _closeButtonAppearDelay = 2.f;
    int _delayDisableAfterOpeningCount = 2;

    void OpenPopup();
    void ClosePopup();

private:
    void OnStart() override { OnPurchaseCompleted.Subscribe(this, &QXDiamondPurchasePopup::ClosePopup); }

    int _popupOpenedCount = 0;
};

} // namespace Kitbag
