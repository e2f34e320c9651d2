/*
 * Assembles buttons from a root that takes the press, a face that sinks, and content placed on the
 * face so that it moves along. `AddBareButton` makes the first two, and `AddContent` chooses
 * between two lines, one line and a lone icon. Sizes are worked out once, from the boxes as they
 * are when built; a button resized later keeps its font and icon sizes.
 */
#include "widgets/Buttons.h"

#include "widgets/ButtonFeedback.h"
#include "widgets/Layouts.h"

namespace Widgets {
namespace {

constexpr float SideMargin = 18.f;
constexpr float TopMargin = 10.f;
/// Clears the lip.
constexpr float BottomMargin = 22.f;
constexpr float IconGap = 8.f;
constexpr float LargestFontSize = 76.f;
/// How much of a button with two lines the lower one takes.
constexpr float PriceShare = 0.46f;
constexpr Color FadeTint = Palette::Ink.WithAlpha(0.6f);

/// A label, an icon, or the two side by side and centred together.
struct Line {
    Ref<Label> Text;
    Ref<Image> Icon;
};

float FontSizeFor(float lineHeight) {
    // A button 100 high leaves 68 for its content, which gives 22 + 0.32 * 68 = 43.76. The upper
    // limit is reached at a line height of 168.75.
    return std::clamp(22.f + 0.32f * lineHeight, Label::DefaultMinFontSize, LargestFontSize);
}

Line AddLine(RectTransform& box, std::string name, const Caption& caption, Sprite icon, float fontSize) {
    const LabelStyle style{.Size = fontSize};
    if (!icon)
        return {AddLabel(box, std::move(name), Stretched(), caption, style), {}};
    const Vec2 room = box.Size();
    // The icon is a little taller than the text but never taller than the line: a font of 40 asks
    // for 50, and a line of 45 cuts that to 45.
    const float iconSize = std::min(room.y, fontSize * 1.25f);
    RectTransform& row = AddRow(box, "Row", Stretched(), IconGap);
    Image& image = AddIcon(row, "Icon", Sized(iconSize, iconSize), icon);
    Label& label = AddLabel(row, std::move(name), Sized(0.f, room.y), caption, style);
    // The label starts with no width and grows with its text. Its limit is what the icon and the
    // gap leave over, so in a box 300 wide with an icon of 50 the text gets at most 242.
    label.Object().Add<SizeFitter>(Fit::Width, Vec2(room.x - iconSize - IconGap, room.y));
    return {label, image};
}

void AddTwoLines(ButtonParts& parts, RectTransform& content, const ButtonLook& look, Sprite icon) {
    // Replaces the margins the box was made with, to double the one at the top. A button 140 high
    // then has 98 for both lines: 52.92 for the title and 45.08 for the price.
    Put(content, Stretched(SideMargin, 2.f * TopMargin, SideMargin, BottomMargin));
    RectTransform& upper = AddBox(content, "Upper", Share({0.f, PriceShare}, Vec2(1.f)));
    RectTransform& lower = AddBox(content, "Lower", Share(Vec2(0.f), {1.f, PriceShare}));
    const float fontSize = look.fontSize > 0.f ? look.fontSize : std::min(upper.Size().y * 0.78f, LargestFontSize);
    parts.Title = AddLine(upper, "Title", look.title, {}, fontSize).Text;
    // The price is never set larger than the title, even when the look names a font size. The icon
    // belongs to this line, so the title above is built without one.
    const Line price = AddLine(lower, "Price", look.price, icon, std::min(lower.Size().y * 0.8f, fontSize));
    parts.Price = price.Text;
    parts.Icon = price.Icon;
}

void AddOneLine(ButtonParts& parts, RectTransform& content, const ButtonLook& look, Sprite icon) {
    const float fontSize = look.fontSize > 0.f ? look.fontSize : FontSizeFor(content.Size().y);
    // The caller has made sure that exactly one of the two texts is set. The label is named after
    // the one it shows and stored in the matching part, so the other part stays null.
    const bool isPrice = look.price.Text.has_value();
    const Line line = AddLine(content, isPrice ? "Price" : "Title", isPrice ? look.price : look.title, icon, fontSize);
    (isPrice ? parts.Price : parts.Title) = line.Text;
    parts.Icon = line.Icon;
}

void AddContent(ButtonParts& parts, const ButtonLook& look) {
    auto& content = AddBox(parts.Face.Object(), "Content", Stretched(SideMargin, TopMargin, SideMargin, BottomMargin));
    // An icon of the look's own takes precedence over the film.
    const Sprite icon = look.isAdvert && !look.icon ? Skin("film") : look.icon;
    // What counts is whether a text is set, not whether it has characters: an empty title still
    // gets its line. With neither text nor icon the content box stays empty.
    if (look.title.Text && look.price.Text)
        AddTwoLines(parts, content, look, icon);
    else if (look.title.Text || look.price.Text)
        AddOneLine(parts, content, look, icon);
    else if (icon)
        parts.Icon = AddIcon(content, "Icon", Stretched(), icon);
}

SceneObject& AddHiddenCover(Image& face, std::string name, Color tint) {
    SceneObject& cover =
        AddImage(face.Object(), std::move(name), Stretched(), Skin("button", Hue::Grey), tint).Object();
    cover.SetActive(false);
    return cover;
}

ButtonParts AddBareButton(SceneObject& parent, std::string name, const Spot& spot, Sprite face, Action onClick) {
    RectTransform& root = AddBox(parent, std::move(name), spot);
    Button& button = MakePressable(root, std::move(onClick));
    Image& image = AddImage(root, "Face", Stretched(), face);
    // `MakePressable` has made the root the face. Moving that to the image leaves the root's scale
    // to the game.
    root.Get<ButtonFeedback>()->Face = image.Object();
    return {root, button, image, {}, {}, {}, {}};
}

} // namespace

ButtonParts AddButton(SceneObject& parent, std::string name, const Spot& spot, const ButtonLook& look, Action onClick) {
    ButtonParts parts = AddBareButton(parent, std::move(name), spot, Skin("button", look.hue), std::move(onClick));
    // The order of the children matters: the grey cover goes on before the content, so text and
    // icon stay visible on it, while the veil is added last and covers them too. Without a cover
    // `OffLook` stays null, and the feedback skips it.
    if (look.greysWhenOff)
        parts.Root.Get<ButtonFeedback>()->OffLook = AddHiddenCover(parts.Face, "Off", Colors::White);
    AddContent(parts, look);
    if (look.isAdvert)
        parts.Fade = AddHiddenCover(parts.Face, "Fade", FadeTint);
    return parts;
}

ButtonParts AddIconButton(SceneObject& parent, std::string name, const Spot& spot, Sprite picture, Action onClick) {
    ButtonParts parts = AddBareButton(parent, std::move(name), spot, picture, std::move(onClick));
    parts.Face.Mode = ImageMode::KeepAspect;
    // The face is the picture here, so both parts name the same image.
    parts.Icon = parts.Face;
    return parts;
}

ButtonParts AddCloseButton(SceneObject& parent, Action onClick, Vec2 offset) {
    // With no text, the cross fills the content box, which the margins reduce to 60 by 68.
    return AddButton(parent, "CloseButton", At(Anchor::TopRight, offset, {96.f, 100.f}),
                     {.hue = Hue::Red, .icon = Skin("close"), .greysWhenOff = false}, std::move(onClick));
}

Button& MakePressable(RectTransform& element, Action onClick) {
    // The button has to be there first, because the feedback looks it up on its object when it
    // wakes.
    Button& button = MakeTappable(element, std::move(onClick));
    element.Add<ButtonFeedback>().Face = element;
    return button;
}

Button& MakeTappable(RectTransform& element, Action onClick) {
    auto& button = element.Add<Button>();
    button.ClickAction = std::move(onClick);
    return button;
}

} // namespace Widgets
