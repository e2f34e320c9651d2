/*
 * Builds the consent popup on a screen of its own and connects the parts to the component that
 * runs it. AddConsentPopup creates the window, the question and the two answers, then sets the
 * curves for opening and closing.
 */
#include "games/kitbag/loader/ConsentPopup.h"

#include "widgets/Popup.h"

namespace Kitbag {
namespace {

constexpr int AboveEverything = 30'000;
constexpr Vec2 PanelSize{900.f, 940.f};
/// The dimmer grows with the window, so it has to cover the screen while the window is still small.
constexpr float DimmerOverhang = 20'000.f;

Button& AddAnswer(RectTransform& body, const char* name, float x, Hue hue, const char* key) {
    // The answers are placed at -200 and 200 and are 370 wide, which leaves a gap of 30 between
    // them.
    const Spot spot = At(Anchor::Bottom, {x, 85.f}, {370.f, 140.f});
    return AddButton(body, name, spot, {.hue = hue, .title = Translated(key), .greysWhenOff = false, .fontSize = 50.f})
        .Control;
}

PopupParts AddWindow(RectTransform& screen) {
    const PopupParts window =
        AddPopup(screen, "Window", {.title = Translated("Consent_Title"), .size = PanelSize, .hasCloseButton = false});
    // The negative margin pushes the dimmer's edges out beyond the window.
    window.Dimmer.GetRect().Stretch(-DimmerOverhang);
    AddIcon(window.Body, "Picture", TopBand(0.f, 312.f), "framework/art/privacy");
    return window;
}

} // namespace

PrePermissionPopup& AddConsentPopup(SceneObject& parent) {
    RectTransform& screen = AddScreen(parent, "ConsentPopup", AboveEverything);
    const PopupParts window = AddWindow(screen);
    auto& popup = screen.Add<PrePermissionPopup>();
    popup._animParent = window.Root;
    popup._richText = AddLabel(window.Body, "Question", BottomBand(195.f, 260.f, 30.f), Translated("Consent_Question"),
                               Styles::Body.Sized(48.f));
    popup._noButton = AddAnswer(window.Body, "NoButton", -200.f, Hue::Blue, "Consent_No");
    popup._yesButton = AddAnswer(window.Body, "YesButton", 200.f, Hue::Green, "Consent_Yes");
    // Overshoots to 1.08 at 0.7 of the way before settling at 1. The closing curve likewise swells
    // to 1.05 before it drops to 0.
    popup._openAnim = Curve::Smooth({{0.f, 0.f}, {0.7f, 1.08f}, {1.f, 1.f}});
    popup._closeAnim = Curve::Smooth({{0.f, 1.f}, {0.3f, 1.05f}, {1.f, 0.f}});
    return popup;
}

} // namespace Kitbag
