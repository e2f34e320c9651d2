#include "publisher/local/Sheet.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Publisher {
namespace {

constexpr int SortingOrder = 30000;
constexpr float Margin = 60.f;
constexpr float PopSeconds = 0.2f;
constexpr float PressedScale = 0.95f;
constexpr float KnobTravel = 38.f;
constexpr Color Dim = Color::Hex(0x14122a, 0.8f);

void AddRibbon(RectTransform& panel, std::string_view title) {
    RectTransform& ribbon = panel.AddRect("Ribbon").Place(Anchor::Top, {0.f, -10.f}, {720.f, 136.f});
    ribbon.Add<Image>("widgets/ribbon@blue");
    Sheet::AddText(ribbon.AddRect("Title").Stretch(76.f, 10.f, 76.f, 42.f), title, 60.f);
}

Button& AddPressable(RectTransform& place, Sprite skin, Action action) {
    place.Add<Image>(skin);
    Button& button = place.Add<Button>();
    button.ClickAction = std::move(action);
    // The scale is worked out from the button's present state instead of being flipped, so a
    // notice that changes nothing about the press does no harm.
    button.OnStateChanged.Subscribe(
        &button, [&button] { button.Object().SetLocalScale(button.IsPressed() ? PressedScale : 1.f); });
    return button;
}

} // namespace

Sheet& Sheet::Open(SceneObject& parent, const Options& options) {
    // The child count is read before the canvas is added. On a parent with two children the sheet
    // gets 30002, so one opened over it while it is still there gets a higher order.
    SceneObject& canvas = Canvas::AddOverlay(parent, options.name, SortingOrder + parent.ChildCount()).Object();
    Sheet& sheet = canvas.Add<Sheet>();
    sheet._backdrop = canvas.AddRect("Backdrop").Stretch();
    // Takes the presses that miss the panel, so they do not reach the game underneath.
    sheet._backdrop->Add<Image>(Sprite(), Dim).SetTakesPresses(true);
    sheet._panel = canvas.AddRect("Panel").Place({0.f, 0.f}, {Width, options.height});
    sheet._panel->Add<Image>("widgets/panel");
    AddRibbon(*sheet._panel, options.title);
    // Grows from 0.8 and overshoots a little before it settles at 1. On game time it would stand
    // still once the scale below is set to 0.
    ScaleTo(sheet._panel, 1.f, PopSeconds).From(0.8f).With(Ease::OutBack).RealTime();
    if (options.stopsTime) {
        // A second sheet opened over a stopped game stores 0. Closed in reverse order, the upper
        // one puts back 0 and the lower one the game's own scale.
        sheet._timeScaleBefore = Time::Scale();
        Time::SetScale(0.f);
    }
    return sheet;
}

void Sheet::Close() {
    // `exchange` empties the stored scale, so it is put back at most once. If something else has
    // set time running in the meantime, that newer scale is left alone.
    if (const auto before = std::exchange(_timeScaleBefore, {}); before && Time::Scale() == 0.f)
        Time::SetScale(*before);
    // Hides the sheet at once, whenever the destruction itself takes place.
    Object().SetActive(false);
    Destroy(Object());
}

RectTransform& Sheet::Row(std::string name, float depth, float height) const {
    return _panel->AddRect(std::move(name)).Band(1.f, -depth, height, Margin);
}

void Sheet::AddPicture(Sprite picture, float depth, float size) const {
    // The rays are 1.6 times the picture's size, so they show around it: 320 for a picture of 200.
    RectTransform& rays = _panel->AddRect("Rays").Place(Anchor::Top, {0.f, -depth}, Vec2(size * 1.6f));
    rays.Add<Image>("widgets/rays", Colors::White.WithAlpha(0.25f));
    // A full turn ends where it began, and a linear ease keeps the speed at 15 degrees a second,
    // so the repeat has no visible seam.
    RotateBy(rays, {0.f, 0.f, -360.f}, 24.f).With(Ease::Linear).Forever().RealTime();
    Row("Picture", depth, size).Add<Image>(picture, Colors::White, ImageMode::KeepAspect);
}

void Sheet::AddCloseButton(Action action) const {
    RectTransform& place = _panel->AddRect("Close").Place(Anchor::TopRight, {-30.f, -24.f}, {104.f, 104.f});
    AddPressable(place, "widgets/button@red", std::move(action));
    place.AddRect("Cross").Place({0.f, 6.f}, {56.f, 56.f}).Add<Image>("widgets/close");
}

Label& Sheet::AddText(RectTransform& place, std::string_view text, float fontSize, Color color) {
    Label& label = place.Add<Label>(text, fontSize);
    label.SetColor(color);
    return label;
}

Button& Sheet::AddButton(RectTransform& place, std::string_view text, std::string_view color, Action action) {
    Button& button = AddPressable(place, Sprite("widgets/button").With(color), std::move(action));
    AddText(place.AddRect("Text").Stretch(24.f, 10.f, 24.f, 22.f), text, 50.f);
    return button;
}

void Sheet::AddSwitch(RectTransform& place, std::string_view text, bool isOn, std::function<void(bool)> onChanged) {
    place.Add<Image>("widgets/well");
    AddText(place.AddRect("Text").Stretch(32.f, 8.f, 200.f, 8.f), text, 42.f).SetAlignment(Anchor::Left);
    Image& track = place.AddRect("Track").Place(Anchor::Right, {-104.f, 0.f}, {152.f, 76.f}).Add<Image>();
    RectTransform& knob = track.Object().AddRect("Knob").Place({0.f, 0.f}, {84.f, 84.f});
    knob.Add<Image>("widgets/toggle-knob");
    // The captures refer to the image and the knob themselves, not to the local references, so the
    // lambda stays usable after this method returns.
    const auto show = [&track, &knob](bool on) {
        track.SetSprite(Sprite("widgets/toggle-track").With(on ? "on" : "off"));
        knob.SetAnchoredPosition({on ? KnobTravel : -KnobTravel, 0.f});
    };
    show(isOn);
    Toggle& toggle = place.Add<Toggle>();
    // Set silently and before the subscriptions, so building the switch does not report a change
    // to `onChanged`; that is why the look is set by hand above.
    toggle.SetOnSilently(isOn);
    toggle.OnValueChanged.Subscribe(&knob, show);
    toggle.OnValueChanged.Subscribe(&knob, std::move(onChanged));
}

} // namespace Publisher
