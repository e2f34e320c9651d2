#pragma once

#include "engine/ui/Image.h"
#include "widgets/Labels.h"

namespace Widgets {

/// Stretched over the spot, nine-sliced if it has a border; without a sprite, a plain rectangle.
Image& AddImage(SceneObject& parent, std::string name, const Spot& spot, Sprite sprite, Color tint = {});
/// As large as fits the spot without being distorted.
Image& AddIcon(SceneObject& parent, std::string name, const Spot& spot, Sprite sprite, Color tint = {});

/// A raised slab that presses do not go through.
RectTransform& AddPanel(SceneObject& parent, std::string name, const Spot& spot);
/// A dark inset, for a list or a group of figures on a panel.
RectTransform& AddWell(SceneObject& parent, std::string name, const Spot& spot);
RectTransform& AddPill(SceneObject& parent, std::string name, const Spot& spot);
/// Darkens its parent and keeps presses from what lies behind.
Image& AddDimmer(SceneObject& parent, std::string name = "Dimmer");
/// Slowly turning rays, to stand behind a reward.
Image& AddRays(SceneObject& parent, std::string name, const Spot& spot, Color tint = Palette::Gold);

/// A skin with a text on it.
struct SignParts {
    RectTransform& Root;
    Image& Back;
    Label& Text;
};

inline constexpr float RibbonHeight = 136.f;

/// Keep it `RibbonHeight` high.
SignParts AddRibbon(SceneObject& parent, std::string name, const Spot& spot, const Caption& title, Hue hue = Hue::Blue);
/// A small plate, about 60 high, for a level or a word such as "new".
SignParts AddTag(SceneObject& parent, std::string name, const Spot& spot, const Caption& text, Hue hue = Hue::Red);
/// A tilted starburst, about 150 wide, for a discount.
SignParts AddBadge(SceneObject& parent, std::string name, const Spot& spot, const Caption& text, Hue hue = Hue::Red);
/// White, with a tail that points down.
SignParts AddSpeech(SceneObject& parent, std::string name, const Spot& spot, const Caption& text = {});

/// A red "!" on the parent's top right corner.
RectTransform& AddNotification(SceneObject& parent, std::string name = "Notification", Vec2 offset = Vec2(-14.f));

struct CardLook {
    Hue hue = Hue::Slate;
    Sprite picture;
    /// Above the picture.
    Caption title;
    /// Below the picture.
    Caption footer;
};

struct CardParts {
    RectTransform& Root;
    /// Recolour it with `Skin("card", hue)`.
    Image& Back;
    Image& Picture;
    Label& Title;
    Label& Footer;
};

/// The picture takes the room of a caption that is not given; give "" to one that is filled in later.
CardParts AddCard(SceneObject& parent, std::string name, const Spot& spot, const CardLook& look = {});

} // namespace Widgets
