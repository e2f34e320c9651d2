/*
 * Builds the objects for floating texts, health bars, icon flights and the tutorial hand, and
 * wires the references that their components need. The floating text and the hand are offered as
 * templates around a builder function, while health bars and icon flights are built at once under
 * the given parent.
 */
#include "framework/feedback/FeedbackTemplates.h"

#include "engine/assets/Assets.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/feedback/UIParticlePooler.h"

namespace Drune::FeedbackTemplates {

namespace {

constexpr int FloatingTextOrder = 1000;
constexpr float FloatingFontSize = 1.2f;
// The text starts a quarter too large; `RiseAndFade` scales it down to 1 after the rise.
constexpr float FloatingStartScale = 1.25f;

// 40 bar units make one world unit, so the default look of 6.2 by 1.3 becomes a canvas of 248 by
// 52.
constexpr float WorldUnitsPerBarUnit = 0.025f;
constexpr float BarRim = 4.f;
constexpr Color TrailColor = Color::Hex(0xfff3d1);

constexpr float FlyingIconSize = 110.f;
constexpr int HandFrameCount = 6;

Label& AddOneLine(RectTransform& rect, float fontSize) {
    return rect.Add<Label>("", fontSize).SetWraps(false).SetShrinks(false);
}

/// Its units are the world's, since it settles at scale 1.
FloatingBase& AddFloatingText(SceneObject& parent) {
    RectTransform& rect =
        Canvas::AddWorld(parent, "FloatingText", Vec2(FloatingFontSize), FloatingTextOrder, FloatingStartScale)
            .GetRect();
    rect.Add<HorizontalLayout>();
    FloatingBase& popup = rect.Add<FloatingBase>();
    popup.rectTransform = rect;
    popup.icon = rect.AddRect("Icon").SetSize(Vec2(FloatingFontSize)).Add<Image>();
    popup.icon->Mode = ImageMode::KeepAspect;
    // Stays off until `ApplyLook` is given a sprite for it.
    popup.icon->Object().SetActive(false);
    popup.floatingText = AddOneLine(rect.AddRect("Text").SetSize(Vec2(FloatingFontSize)), FloatingFontSize);
    // The size set above is only a square of one font size, so the width has to follow the text.
    popup.floatingText->Object().Add<SizeFitter>(Fit::Width);
    return popup;
}

/// The ends stay round whatever the height.
Image& AddPill(RectTransform& rect, Sprite sprite, Color color = Colors::White) {
    Image& image = rect.Add<Image>(sprite, color);
    // For example, a pill 52 high with a sprite 104 high gets 0.5. It is worked out once, so the
    // rect needs its final height before this call.
    image.DetailScale = rect.Size().y / sprite.CanvasSize().y;
    return image;
}

Image& AddFill(SceneObject& bar, std::string name, Color color) {
    return AddPill(bar.AddRect(std::move(name)).Stretch(BarRim), "framework/art/health-fill", color);
}

UIParticle& AddFlyingIcon(SceneObject& parent) {
    RectTransform& rect = parent.AddRect("FlyingIcon").SetSize(Vec2(FlyingIconSize));
    UIParticle& icon = rect.Add<UIParticle>();
    icon._iconRect = rect;
    icon._image = rect.Add<Image>(Sprite(), Colors::White, ImageMode::KeepAspect);
    return icon;
}

RQFTUEHand& AddHand(SceneObject& parent, std::optional<int> sortingOrder) {
    RectTransform& rect = parent.AddRect("TutorialHand");
    RQFTUEHand& hand = rect.Add<RQFTUEHand>();
    // The order of the list is the order in which `RQFTUEHand` shows the frames, from
    // `hand@frame0` to `hand@frame5`.
    for (int frame = 0; frame < HandFrameCount; ++frame)
        hand._handSprites.emplace_back(fmt::format("framework/art/hand@frame{}", frame));
    // Pivot and size are taken from this frame and not changed with later ones, so all frames
    // should share them, or the fingertip would wander.
    const Sprite first = hand._handSprites.front();
    hand.HandRect = rect.SetPivot(first.Pivot()).SetSize(first.CanvasSize());
    hand._hand = rect.Add<Image>(first);
    // Keeps a layout group on the target from placing the hand like one of its own items.
    rect.Add<LayoutElement>(LayoutElement::Options{.isIgnored = true});
    // A canvas inside another takes its space; this one must not cover the screen before it has a parent.
    if (sortingOrder)
        rect.Add<Canvas>(*sortingOrder, CanvasSpace::World);
    return hand;
}

} // namespace

void RegisterFloatingText() {
    // `FloatingBase::Init` looks under this key. Texts shown before the registration are dropped,
    // but later ones appear, since the lookup is repeated until it succeeds.
    Assets::Register<Template<>>(FloatingBase::TemplateKey, [] { return Template<>(AddFloatingText); });
}

HealthBar& AddHealthBar(SceneObject& parent, const HealthBarLook& look) {
    const Vec2 size = look.size / WorldUnitsPerBarUnit;
    // The bar's own object keeps scale 1, which is where its owners tween it to.
    HealthBar& bar = parent.AddChild("HealthBar", look.position).Add<HealthBar>();
    RectTransform& rect =
        Canvas::AddWorld(bar.Object(), "Bar", size, look.sortingOrder, WorldUnitsPerBarUnit).GetRect();
    AddPill(rect, "framework/art/health-back");
    // Added before the fill, which has to cover it; the part that sticks out is the trail of a
    // hit.
    bar._bufferImage = AddFill(rect, "Trail", TrailColor);
    bar._foregroundImage = AddFill(rect, "Fill", look.color);
    // The look's font size is in world units, the label's in bar units: 0.8 becomes 32.
    bar._healthText = AddOneLine(rect.AddRect("Points").Stretch(), look.fontSize / WorldUnitsPerBarUnit);
    // The label is switched off rather than left out, because `HealthBar` writes to it at every
    // refresh.
    bar._healthText->Object().SetActive(look.fontSize > 0.f);
    return bar;
}

UIParticleController& AddIconFlights(SceneObject& parent, std::vector<UIParticleEntry> entries, int sortingOrder) {
    // Set inside the function below and read after it, which relies on `BuildTree` having run it
    // by then.
    Ref<UIParticleController> controller;
    BuildTree([&] {
        Canvas& canvas = Canvas::AddOverlay(parent, "IconFlights", sortingOrder);
        controller = canvas.Object().Add<UIParticleController>();
        controller->_canvas = canvas;
        controller->_uiParticleEntries = std::move(entries);
        controller->_uiParticlePooler = canvas.Object().AddRect("Pool").Stretch().Add<UIParticlePooler>();
        controller->_uiParticlePooler->_uiParticle = AddFlyingIcon;
    });
    return *controller;
}

Template<RQFTUEHand> TutorialHand(std::optional<int> sortingOrder) {
    // The order is captured by value, so the template stays usable after this call has returned.
    return [sortingOrder](SceneObject& parent) -> RQFTUEHand& { return AddHand(parent, sortingOrder); };
}

} // namespace Drune::FeedbackTemplates
