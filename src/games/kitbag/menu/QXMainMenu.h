#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The root of the main menu scene.
class QXMainMenu : public Component {
public:
    static inline Ref<QXMainMenu> Instance;

    void PlayClickSound();
    void NavigateToDiamondIAPPurchase();

protected:
    void OnWake() override { Instance = this; }
};

} // namespace Kitbag
