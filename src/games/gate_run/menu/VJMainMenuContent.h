#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/Namespaces.h"

namespace VJ {

class VJMainMenu;

enum class VJMainMenuContentType { Battle = 0, Chest = 1, Skills = 2 };

/// The panel of one tab. The one in the middle is usable; the others wait at their sides.
class VJMainMenuContent : public Component {
public:
    static constexpr float SlideSeconds = 0.25f;

    Ref<VJMainMenu> MainMenu;
    Ref<RectTransform> RT;
    /// Covers the panel while it is not usable.
    Ref<SceneObject> ClickBlocker;
    VJMainMenuContentType Type = VJMainMenuContentType::Battle;
    /// Where the panel stood when the scene started; the battle tab's is the middle.
    float InitialPos = 0.f;

    void GoMiddle();
    void Return();
    void SetActive(bool active);

protected:
    void OnStart() override;

private:
    Tween _slide;
};

} // namespace VJ
