#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class QXMainMenu;

enum class QXMainMenuContentType { Battle, Loadout, Talents, BaseUpgrades, Shop };

/// The panel of one tab of the main menu. The battle's never leaves the middle: the others slide in over it.
class QXMainMenuContent : public Component {
public:
    static constexpr float SlideSeconds = 0.25f;

    /// Before a panel slides to the middle.
    static inline Event<QXMainMenuContentType> OnContentClicked;
    /// When it has arrived.
    static inline Event<QXMainMenuContentType> OnContentOpened;

    Ref<QXMainMenu> MainMenu;
    Ref<RectTransform> RT;
    Ref<SceneObject> ClickBlocker;
    QXMainMenuContentType Type = QXMainMenuContentType::Battle;

    float InitialPos = 0.f;

    void GoMiddle();
    void Return();
    /// Only an active panel takes touches.
    void SetActive(bool active) { ClickBlocker->SetActive(!active); }

protected:
    void OnStart() override { InitialPos = RT->AnchoredPosition().x; }

private:
    Tween SlideTo(float x);

    Tween _slide;
};

} // namespace Kitbag
