#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Keeps the castle's tab shut until a world is reached or a chest hands out equipment.
class QXBaseUpgradesBottomButton : public Component {
public:
    Ref<Button> _button;
    Ref<SceneObject> _lockIcon;
    /// Lies over the tab's button.
    Ref<Button> _warningButton;
    Ref<SceneObject> _warningText;
    int _unlockLevel = 4;

    static bool UnlockOverride();
    static void SetUnlockOverride(bool unlocked);

    void Refresh();
    void ShowUnlockWarning();

protected:
    void OnStart() override { Refresh(); }

private:
    Tween _warningTween;
};

} // namespace Kitbag
