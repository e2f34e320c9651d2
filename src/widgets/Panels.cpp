/*
 * Builds the decorated surfaces of the kit, from plain images up to cards. Each builder makes a
 * box, puts a skinned image on it and hangs texts or further images below that image, so they move
 * and turn with it. Signs share `AddSign`, which adds the text to a finished back; a card works
 * out its picture's room from the captions it was given.
 */
#include "widgets/Panels.h"

#include "widgets/Motions.h"

namespace Widgets {
namespace {

constexpr float BadgeTilt = 12.f;
// A full turn takes 20 seconds.
constexpr float RaysDegreesPerSecond = -18.f;
constexpr float CardMargin = 18.f;
constexpr float CardLineHeight = 52.f;

SignParts AddSign(Image& back, const Spot& textSpot, const Caption& text, const LabelStyle& style) {
    return {back.GetRect(), back, AddLabel(back.Object(), "Text", textSpot, text, style)};
}

// Room to leave between the card's edge and the picture: 70 with a caption, 18 without. Whether a
// text is given decides, not its length, so "" keeps the room.
float CardInset(const Caption& caption) {
    return CardMargin + (caption.Text ? CardLineHeight : 0.f);
}

} // namespace

Image& AddImage(SceneObject& parent, std::string name, const Spot& spot, Sprite sprite, Color tint) {
    return AddBox(parent, std::move(name), spot).Add<Image>(sprite, tint);
}

Image& AddIcon(SceneObject& parent, std::string name, const Spot& spot, Sprite sprite, Color tint) {
    return AddBox(parent, std::move(name), spot).Add<Image>(sprite, tint, ImageMode::KeepAspect);
}

RectTransform& AddPanel(SceneObject& parent, std::string name, const Spot& spot) {
    Image& panel = AddImage(parent, std::move(name), spot, Skin("panel"));
    panel.SetTakesPresses(true);
    return panel.GetRect();
}

RectTransform& AddWell(SceneObject& parent, std::string name, const Spot& spot) {
    return AddImage(parent, std::move(name), spot, Skin("well")).GetRect();
}

RectTransform& AddPill(SceneObject& parent, std::string name, const Spot& spot) {
    return AddImage(parent, std::move(name), spot, Skin("pill")).GetRect();
}

Image& AddDimmer(SceneObject& parent, std::string name) {
    // No sprite is given, so the tint alone fills the parent.
    Image& dimmer = AddImage(parent, std::move(name), Stretched(), {}, Palette::Dimmer);
    dimmer.SetTakesPresses(true);
    return dimmer;
}

Image& AddRays(SceneObject& parent, std::string name, const Spot& spot, Color tint) {
    Image& rays = AddIcon(parent, std::move(name), spot, Skin("rays"), tint);
    rays.Object().Add<Spin>(RaysDegreesPerSecond);
    return rays;
}

SignParts AddRibbon(SceneObject& parent, std::string name, const Spot& spot, const Caption& title, Hue hue) {
    // The text keeps clear of the tails and sits above the middle: in a height of 136 it gets 84,
    // centred 16 higher than the ribbon.
    return AddSign(AddImage(parent, std::move(name), spot, Skin("ribbon", hue)), Stretched(76.f, 10.f, 76.f, 42.f),
                   title, Styles::Title.Sized(60.f));
}

SignParts AddTag(SceneObject& parent, std::string name, const Spot& spot, const Caption& text, Hue hue) {
    return AddSign(AddImage(parent, std::move(name), spot, Skin("tag", hue)), Stretched(16.f, 2.f, 12.f, 8.f), text,
                   Styles::Small.OneLine());
}

SignParts AddBadge(SceneObject& parent, std::string name, const Spot& spot, const Caption& text, Hue hue) {
    Image& back = AddIcon(parent, std::move(name), spot, Skin("badge", hue));
    // The text is added below the back afterwards and so tilts with it.
    back.Object().SetLocalRotation(RotationZ(BadgeTilt));
    // Shares let the text's box follow the badge: 150 by 150 leaves 114 by 93.
    return AddSign(back, Share({0.12f, 0.2f}, {0.88f, 0.82f}), text, Styles::Body);
}

SignParts AddSpeech(SceneObject& parent, std::string name, const Spot& spot, const Caption& text) {
    Image& back = AddImage(parent, std::move(name), spot, Skin("speech"));
    // Centred 12 below the bubble's bottom edge and 48 high, the tail hangs out by 36 and overlaps
    // the bubble by 12.
    AddImage(back.Object(), "Tail", At(Anchor::Bottom, {0.f, -12.f}, {64.f, 48.f}), Skin("speech-tail"));
    return AddSign(back, Stretched(28.f, 16.f, 28.f, 24.f), text, Styles::OnLight);
}

RectTransform& AddNotification(SceneObject& parent, std::string name, Vec2 offset) {
    return AddIcon(parent, std::move(name), At(Anchor::TopRight, offset, Vec2(56.f)), Skin("alert")).GetRect();
}

CardParts AddCard(SceneObject& parent, std::string name, const Spot& spot, const CardLook& look) {
    Image& back = AddImage(parent, std::move(name), spot, Skin("card", look.hue));
    RectTransform& root = back.GetRect();
    // The 4 extra units match the footer, which sits higher than the title: it ends 72 above the
    // bottom edge and the picture begins at 74. At the top the title ends at 66 and the picture
    // begins at 70.
    const Spot pictureSpot = Stretched(CardMargin, CardInset(look.title), CardMargin, CardInset(look.footer) + 4.f);
    // Both labels are made even when their captions are missing, so the returned references can be
    // used for any card. Braces evaluate from left to right, which makes the picture the first
    // child.
    return {root, back, AddIcon(root, "Picture", pictureSpot, look.picture),
            AddLabel(root, "Title", TopBand(CardMargin - 4.f, CardLineHeight, 12.f), look.title, Styles::Small),
            AddLabel(root, "Footer", BottomBand(CardMargin + 2.f, CardLineHeight, 12.f), look.footer, Styles::Small)};
}

} // namespace Widgets
