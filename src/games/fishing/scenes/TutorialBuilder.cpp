/*
 * Builds the lesson's overlays under the given screen and hands their objects to one FTUEGame
 * component, which shows and hides them later. Each overlay is a veil, a card and a button whose
 * tap calls back into that component, so the component has to exist before the overlays are built.
 * The code here only wires things up; the order and timing of the steps belong to FTUEGame::Run.
 */
#include "games/fishing/scenes/TutorialBuilder.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "games/fishing/tutorial/FTUEGame.h"
#include "widgets/Widgets.h"

namespace _Fishing {
namespace {

constexpr const char* HandSprite = "framework/art/hand@frame0";

constexpr Vec2 CardSize{860.f, 360.f};

constexpr Spot CardAt(float y) {
    return At({0.f, y}, CardSize);
}

// References to boxes that the scene owns. The extras of an overlay go under Root, so that they
// appear and vanish with it.
struct OverlayParts {
    RectTransform& Root;
    RectTransform& Card;
};

/// A veil that takes every press, a card with the lesson's text, and its button.
OverlayParts AddOverlay(RectTransform& screen, const char* name, const char* text, const char* button, Action onTap,
                        const Spot& cardSpot) {
    RectTransform& root = AddBox(screen, name);
    AddDimmer(root).SetColor(Palette::Dimmer.WithAlpha(0.35f));
    RectTransform& card = AddPanel(root, "Card", cardSpot);
    AddLabel(card, "Text", At({0.f, 70.f}, {780.f, 170.f}), text, Styles::Title);
    AddButton(card, "OkButton", At({0.f, -95.f}, {380.f, 140.f}), {.title = button}, std::move(onTap));
    // Only the root is switched off, and FTUEGame::Run later turns this same object on and off for
    // its step.
    root.Object().SetActive(false);
    return {root, card};
}

} // namespace

FTUEGame& AddTutorial(RectTransform& screen, Button& playButton) {
    FTUEGame& tutorial = screen.Object().AddChild("FTUE").Add<FTUEGame>();
    tutorial.PlayButton = Ref(playButton);
    // The button callbacks run long after this function has returned, so each captures its own
    // copy of this Ref.
    const Ref<FTUEGame> lesson(tutorial);

    const OverlayParts release = AddOverlay(
        screen, "TapToReleaseUI", "Tap to drop the hook into the lake", "TAP",
        [lesson] { lesson->OnTapToReleaseTap(); }, CardAt(80.f));
    tutorial.TapToReleaseUI = Ref<SceneObject>(release.Root.Object());
    Image& hand = AddIcon(release.Root, "Hand", At({60.f, -250.f}, {220.f, 220.f}), HandSprite);
    tutorial.TapToReleaseHand = Ref(hand);
    // Six sprites, frame0 to frame5; StartHandAnimation begins with the first and wraps round at
    // the list's size.
    for (int frame = 0; frame < 6; ++frame)
        tutorial.HandSprites.emplace_back(fmt::format("framework/art/hand@frame{}", frame));

    const OverlayParts swipe = AddOverlay(
        screen, "SwipeToMoveUI", "Drag left and right to steer the hook", "GOT IT",
        [lesson] { lesson->OnSwipeToMoveTap(); }, Inside(Anchor::Top, {0.f, 420.f}, CardSize));
    tutorial.SwipeToMoveUI = Ref<SceneObject>(swipe.Root.Object());
    tutorial.SwipeHand =
        Ref(AddIcon(swipe.Root, "SwipeHand", At({-260.f, -260.f}, {200.f, 200.f}), HandSprite).GetRect());
    // An empty box used for its position alone: the hand swings from x -260 to this one at 260 and
    // back.
    tutorial.SwipeHandTarget = Ref(AddBox(swipe.Root, "SwipeHandTarget", At({260.f, -260.f}, {200.f, 200.f})));

    // Below the wave's badge, which stays in sight.
    const OverlayParts fishbone = AddOverlay(
        screen, "CollectFishboneUI", "Every fish you catch gives the viking fishbones to throw", "PLAY ON",
        [lesson] { lesson->OnCollectFishboneTap(); }, Inside(Anchor::Top, {0.f, 440.f}, CardSize));
    tutorial.CollectFishboneUI = Ref<SceneObject>(fishbone.Root.Object());
    // Over the real counter, which the veil darkens.
    const CounterParts fake =
        AddCounter(fishbone.Root, "FakeAmmo", Inside(Anchor::TopLeft, {360.f, 150.f}, {260.f, 80.f}),
                   "fishing/art/icons/ammo", "0");
    // The "0" stands only until Run writes the viking's ammunition count into it.
    tutorial.FakeAmmoCount = Ref(fake.Value);

    const OverlayParts upgrade = AddOverlay(
        screen, "UpgradeFoodUI", "Spend food on upgrades between waves", "OK", [lesson] { lesson->OnUpgradeFoodTap(); },
        Inside(Anchor::Bottom, {0.f, 720.f}, CardSize));
    tutorial.UpgradeFoodUI = Ref<SceneObject>(upgrade.Root.Object());
    return tutorial;
}

} // namespace _Fishing
