#include "games/kitbag/loader/ConsentPopup.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/localization/Translator.h"

namespace Kitbag {
namespace {

constexpr int AboveEverything = 30'000;
/// The dimmer grows with the window, so it has to cover the screen while the window is still small.
constexpr Vec2 DimmerSize{40'000.f};
constexpr Color DimmerColor = Color::Hex(0x100d22, 0.75f);

Label& AddText(RectTransform& rect, const char* key, float fontSize) {
    Label& label = rect.Add<Label>("", fontSize);
    rect.Add<Translator>(key);
    return label;
}

Button& AddAnswer(RectTransform& window, const char* name, float x, const char* skin, const char* key) {
    RectTransform& rect = window.AddRect(name).Place(Anchor::Bottom, {x, 140.f}, {370.f, 140.f});
    rect.Add<Image>(skin);
    AddText(rect.AddRect("Label").Stretch(24.f, 10.f, 24.f, 22.f), key, 50.f);
    return rect.Add<Button>();
}

RectTransform& AddWindow(SceneObject& root) {
    RectTransform& window = root.AddRect("Window").Place({0.f, 0.f}, {900.f, 940.f});
    window.AddRect("Dimmer").Place({0.f, 0.f}, DimmerSize).Add<Image>(Sprite(), DimmerColor).SetTakesPresses(true);
    window.AddRect("Panel").Stretch().Add<Image>("widgets/panel");
    RectTransform& ribbon = window.AddRect("Ribbon").Place(Anchor::Top, {0.f, -10.f}, {720.f, 136.f});
    ribbon.Add<Image>("widgets/ribbon@blue");
    AddText(ribbon.AddRect("Title").Stretch(68.f, 0.f, 68.f, 32.f), "Consent_Title", 60.f);
    window.AddRect("Picture").Place(Anchor::Top, {0.f, -260.f}, {384.f, 312.f}).Add<Image>("framework/art/privacy");
    return window;
}

} // namespace

PrePermissionPopup& AddConsentPopup(SceneObject& parent) {
    SceneObject& root = Canvas::AddOverlay(parent, "ConsentPopup", AboveEverything).Object();
    RectTransform& window = AddWindow(root);
    auto& popup = root.Add<PrePermissionPopup>();
    popup._animParent = window;
    popup._richText = AddText(window.AddRect("Question").Band(0.f, 380.f, 260.f, 80.f), "Consent_Question", 48.f);
    popup._noButton = AddAnswer(window, "NoButton", -200.f, "widgets/button@blue", "Consent_No");
    popup._yesButton = AddAnswer(window, "YesButton", 200.f, "widgets/button@green", "Consent_Yes");
    popup._openAnim = Curve::Smooth({{0.f, 0.f}, {0.7f, 1.08f}, {1.f, 1.f}});
    popup._closeAnim = Curve::Smooth({{0.f, 1.f}, {0.3f, 1.05f}, {1.f, 0.f}});
    return popup;
}

} // namespace Kitbag
