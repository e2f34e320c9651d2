#pragma once

#include "engine/ui/Button.h"
#include "widgets/Panels.h"

namespace Widgets {

struct ButtonLook {
    Hue hue = Hue::Green;
    Caption title;
    /// A second line under the title, or the only one: a price, or a count.
    Caption price;
    /// Stands before the price; without a price, before the title; without either, alone.
    Sprite icon;
    /// Shows the film icon, and has a `Fade`.
    bool isAdvert = false;
    bool greysWhenOff = true;
    /// Of the title; by default it suits the button's height.
    float fontSize = 0.f;
};

struct ButtonParts {
    /// The game is free to move and scale it.
    RectTransform& Root;
    Button& Control;
    /// What sinks under the finger; further decoration belongs on its object. Recolour it with `Skin("button", hue)`.
    Image& Face;
    // Each is null unless the look asks for it.
    Ref<Label> Title;
    Ref<Label> Price;
    Ref<Image> Icon;
    /// A hidden veil over an advert button, to show while there is no advert.
    Ref<SceneObject> Fade;
};

/// At least 88 high; with both a title and a price, at least 140.
ButtonParts AddButton(SceneObject& parent, std::string name, const Spot& spot, const ButtonLook& look,
                      Action onClick = {});
/// A button that is only a picture: an arrow, a chest, a flag.
ButtonParts AddIconButton(SceneObject& parent, std::string name, const Spot& spot, Sprite picture, Action onClick = {});
/// The red cross, on the parent's top right corner.
ButtonParts AddCloseButton(SceneObject& parent, Action onClick = {}, Vec2 offset = Vec2(-30.f));

/// Makes a card or any other element a button that sinks as a whole.
Button& MakePressable(RectTransform& element, Action onClick = {});
/// Makes an element a button without any change of look.
Button& MakeTappable(RectTransform& element, Action onClick = {});

} // namespace Widgets
