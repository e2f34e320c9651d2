#pragma once

#include "engine/ui/CanvasGroup.h"
#include "widgets/Buttons.h"

namespace Widgets {

struct PopupLook {
    Caption title;
    /// Of the panel; the body is 100 narrower and 160 lower.
    Vec2 size{900.f, 900.f};
    Hue hue = Hue::Blue;
    bool hasCloseButton = true;
    /// Leave it off for a popup whose owner scales the panel itself.
    bool popsIn = false;
};

struct PopupParts {
    /// Covers the parent, and holds `Dimmer` and `Panel` side by side.
    RectTransform& Root;
    /// A tap beside the panel clicks it.
    Button& Dimmer;
    /// On the dimmer.
    CanvasGroup& Fader;
    /// With ribbon, close button and body: the thing to scale.
    RectTransform& Panel;
    /// The free room under the ribbon.
    RectTransform& Body;
    Label& Title;
    Ref<Button> Close;
};

/// It starts shown. Both the close button and a tap beside the panel run `onClose`.
PopupParts AddPopup(SceneObject& parent, std::string name, const PopupLook& look, Action onClose = {});

/// A click action that shows or hides the object.
Action Showing(ObjectRef object);
Action Hiding(ObjectRef object);

} // namespace Widgets
