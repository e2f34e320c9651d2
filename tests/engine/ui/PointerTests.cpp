/*
 * Feeds queued pointer, wheel, key and text input through whole frames and checks which button,
 * toggle, text field or world collider answers. Taps aim at screen pixels, and their effect is
 * read from the fixture's `_clicks`, from local counters or from the log of a `PressRecorder`.
 * What lies on top decides who gets a press: overlays come before world canvases, and colliders
 * get what the UI leaves. `SkillCard` and `Hint` serve the cloning test, one as a component that
 * is copied and the other as one that is not.
 */
#include "UiTest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

/// A card whose button casts a skill, as the tutorial copies it; a copy comes with its own fields.
class SkillCard : public Cloneable<SkillCard> {
public:
    bool IsEnabled = true;
    // The counter belongs to the test and must be set before an enabled card is clicked, since
    // `OnClicked` writes through it.
    int* Casts = nullptr;

    void OnClicked() {
        if (IsEnabled)
            ++*Casts;
    }
};

/// Stays behind when a card is cloned.
class Hint : public Component {
public:
    void Show() { ++Shown; }
    int Shown = 0;
};

} // namespace

using UiPointer = UiTest;

TEST_F(UiPointer, AClickNeedsDownAndUpOnTheSameButtonEvenAtTimeScaleZero) {
    Time::SetScale(0.f);
    Button& button = AddButton(_screen);
    // The child spans 250 to 350 right of the middle, outside the button's own 200 wide box, so a
    // tap there can reach the button only by rising from the child.
    AddBox(button, Vec2(100.f), {300.f, 0.f}).Add<Image>().SetTakesPresses(true);

    Drag(Middle, {0.f, 300.f});
    // The finger is still down, so the button stays pressed although the pointer is now 300 above
    // its centre, 200 past its edge.
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(Input::UiTookPress());
    Release();
    EXPECT_FALSE(button.IsPressed());
    Drag(Middle + Vec2(0.f, 300.f), {0.f, -300.f});
    // A press belongs to what lay under it at the start. This one began beside the button, and
    // sliding onto it does not hand the press over.
    EXPECT_FALSE(Input::UiTookPress());
    Release();
    EXPECT_EQ(_clicks, 0);

    // 60 is less than the button's half width of 100, so down and up both fall on it.
    Drag(Middle, {60.f, 0.f});
    Release();
    Tap(Middle + Vec2(300.f, 0.f));
    EXPECT_EQ(_clicks, 2) << "a slip within the button, and a press that rises from its child";
}

TEST_F(UiPointer, LosingFocusLetsGoWithoutClicking) {
    Button& button = AddButton(_screen);
    // With no travel this is just a press that is held, so losing focus is what has to end it.
    Drag(Middle, Vec2(0.f));
    _application->SetFocused(false);
    RunFrames();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(_clicks, 0);
}

TEST_F(UiPointer, WhatKeepsAPressFromAButton) {
    struct Case {
        const char* Name;
        std::function<void(Button&, SceneObject& parent)> Change;
        // `Clicks` also tells whether the button is listed in `Ui::LiveButtons`. `IsTaken` tells
        // whether the pointer counts as over the UI, which holds for a button that is not
        // interactable too.
        bool Clicks, IsTaken;
    };
    const Case cases[] = {
        {"a plain image on top", [](auto&, SceneObject& parent) { AddBox(parent).Add<Image>(); }, true, true},
        {"a blocker on top", [](auto&, SceneObject& parent) { AddBox(parent).Add<Blocker>(); }, false, true},
        {"not interactable", [](Button& button, auto&) { button.SetInteractable(false); }, false, true},
        {"group off", [](auto&, SceneObject& parent) { parent.Add<CanvasGroup>().SetInteractable(false); }, false,
         true},
        {"group lets through", [](auto&, SceneObject& parent) { parent.Add<CanvasGroup>().SetBlocksPresses(false); },
         false, false},
        {"hidden", [](auto&, SceneObject& parent) { parent.SetActive(false); }, false, false},
        {"scale 0", [](auto&, SceneObject& parent) { parent.SetLocalScale(0.f); }, false, false},
        {"mirrored",
         [](auto&, SceneObject& parent) {
             // The box stays centred on the tap, but its left and right edges change places, and
             // the hit test has to cope with that.
             parent.SetLocalScale({-1.f, 1.f, 1.f});
         },
         true, true},
        {"masked away",
         [](Button& button, SceneObject& parent) {
             // The mask moves right to span 740 to 940, while the button moves back to 440 to 640.
             // The tap at 540 is therefore on the button but outside the mask.
             parent.Add<ClipMask>();
             parent.Translate(Right * 300.f);
             button.Object().Translate(Right * -300.f);
         },
         false, false},
        {"own order beats a later sibling",
         [](Button& button, SceneObject& parent) {
             // The blocker comes later and would lie on top within the same canvas; order 1 lifts
             // the button above it.
             button.Object().Add<Canvas>(1);
             AddBox(parent).Add<Blocker>();
         },
         true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        RectTransform& parent = AddBox(_screen);
        test.Change(AddButton(parent), parent);
        _clicks = 0;
        Tap(Middle);
        EXPECT_EQ(_clicks == 1, test.Clicks);
        EXPECT_EQ(Ui::LiveButtons().size() == 1, test.Clicks);
        EXPECT_EQ(Ui::IsPointerOverUi(), test.IsTaken);
        // The next case puts its boxes on the same spot, so this one must be hidden or its button
        // or blocker would join in the result.
        parent.SetActive(false);
    }
}

TEST_F(UiPointer, AHandlerMayReplaceOrDestroyItsButtonOrThrow) {
    // A `Ref` and not a plain reference, because the second tap destroys the button and the test
    // then asks whether it is gone.
    const Ref button = AddButton(_screen);
    std::string trace;
    button->OnClick.Subscribe(nullptr, [&] { trace += "listener "; });
    // The first tap replaces this action while it is running, and `word` is read only after that.
    // The text owns heap memory, so it can be read then only if the button keeps the running
    // function alive until it returns.
    button->ClickAction = [&, word = std::string("a word too long to be stored inline ")] {
        button->ClickAction = [&] {
            // The button goes away under its own handler, and the exception must not escape the
            // frame: it is kept as an error for `TakeError` to find.
            Destroy(button->Object());
            throw std::runtime_error("broken handler");
        };
        trace += word;
    };
    Tap(Middle);
    EXPECT_EQ(trace, "a word too long to be stored inline listener ");
    Tap(Middle);
    EXPECT_FALSE(button);
    EXPECT_TRUE(TakeError("broken handler"));
}

TEST_F(UiPointer, ACloneKeepsTheWiredActionButNoListeners) {
    Button& original = AddButton(_screen);
    original.OnClick.Subscribe(nullptr, [&] { _clicks += 100; });
    // The copy lies exactly over the original and gets the tap. Had the listener been copied, or
    // the original been hit, the count would be 101.
    Clone(original.Object(), _screen);
    Tap(Middle);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(UiPointer, ACloneStaysOnItsSpotAndItsWiredActionsActOnTheCopyOrOutside) {
    // Order 10 puts this canvas above the fixture's, so a copy placed on it gets the taps meant
    // for both.
    Canvas& game = Canvas::AddOverlay(Scenes::Root(), "Game", 10);
    RectTransform& bar = AddBox(_screen, {800.f, 300.f}, {0.f, -500.f});
    // The copy leaves this scale behind when it moves to `game`, so it must make up for it to keep
    // its place: the panel's 300 by 200 covers 150 by 100 pixels.
    bar.SetLocalScale(0.5f);
    RectTransform& panel = AddBox(bar, {300.f, 200.f}, {200.f, 0.f});
    int casts = 0;
    SkillCard& card = panel.Add<SkillCard>();
    card.Casts = &casts;
    Hint& hint = panel.Add<Hint>();
    Button& cast = AddBox(panel, {300.f, 100.f}, {0.f, 50.f}).Add<Button>();
    // An action made by `Call` can be aimed at the copy's own card when the panel is cloned; a
    // plain lambda, as on `take`, cannot.
    cast.ClickAction = Call(card, &SkillCard::OnClicked);
    Button& tip = AddBox(panel, {300.f, 100.f}, {0.f, -50.f}).Add<Button>();
    tip.ClickAction = Call(hint, &Hint::Show);
    Button& take = AddBox(bar, {100.f, 100.f}, {-300.f, 0.f}).Add<Button>();
    take.ClickAction = [this] { ++_clicks; };
    // A tap that reached the original would add 100, which cannot be mistaken for a cast.
    cast.OnClick.Subscribe(nullptr, [&] { casts += 100; });

    SceneObject& copy = Clone(panel, game, ClonePlace::SameWorld);
    EXPECT_EQ(copy.AsRect()->WorldRect(), panel.WorldRect());
    EXPECT_EQ(copy.Child(0).AsRect()->WorldRect(), cast.GetRect().WorldRect());
    // Turned off on the copy alone: if the copied action still pointed at the original card, the
    // tap would cast.
    copy.Get<SkillCard>()->IsEnabled = false;
    // Proves that the copy's button was hit; without it, zero casts could also mean a missed tap.
    bool pressed = false;
    copy.Child(0).Get<Button>()->OnClick.Subscribe(nullptr, [&] { pressed = true; });
    const Vec2 castSpot = cast.GetRect().WorldRect().Center();
    Tap(castSpot);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(casts, 0) << "the copy casts nothing and the original heard no tap";
    Tap(tip.GetRect().WorldRect().Center());
    EXPECT_EQ(hint.Shown, 0) << "aimed at a part of the copy that did not come along";
    Destroy(copy);
    RunFrames();
    Tap(castSpot);
    // 1 from the original card, which the copy's `IsEnabled` did not touch, and 100 from the
    // listener.
    EXPECT_EQ(casts, 101);
    Clone(take.Object(), game, ClonePlace::SameWorld);
    Tap(take.GetRect().WorldRect().Center());
    EXPECT_EQ(_clicks, 1) << "a plain function is copied as it stands";
}

TEST_F(UiPointer, AToggleReportsClicksButNotSilentChanges) {
    Toggle& toggle = AddBox(_screen).Add<Toggle>();
    std::vector<bool> values;
    toggle.OnValueChanged.Subscribe(nullptr, [&](bool on) { values.push_back(on); });
    // Were this reported, the list would begin with true. That the first tap reports false shows
    // the value did change.
    toggle.SetOnSilently(true);
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(values, (std::vector{false, true}));
}

TEST_F(UiPointer, AWorldCanvasIsPressedThroughTheCameraAndBehindOverlays) {
    Camera& camera = Scenes::Root().AddChild("Camera", {0.f, 0.f, -10.f}).Add<Camera>();
    // Even order 50 does not lift a world canvas over an overlay: the blocker added below still
    // wins.
    Canvas& world = Canvas::AddWorld(Scenes::Root(), "World", Vec2(200.f), 50);
    world.Object().SetPosition({5.f, 8.f, 0.f});
    const Button& button = AddButton(world);
    const Vec2 pixel(camera.WorldToScreen({5.f, 8.f, 0.f}));
    EXPECT_LT(glm::distance(Ui::VisibleRect(button.Object())->Center(), pixel), 0.01f);
    Tap(pixel);
    // The middle of the screen shows the world's origin, away from the canvas at {5, 8}, so this
    // tap must add nothing.
    Tap(Middle);
    _screen->Add<Blocker>();
    Tap(pixel);
    EXPECT_EQ(_clicks, 1);
}

/// Writes "down", "up" and "click", with the button unless it is the left one, and the wheel's notches.
struct PressRecorder : Component, PressHandler, WheelHandler {
    void OnWheel(Vec2 notches) override { Log.push_back(fmt::format("wheel {}", notches.y)); }
    void OnPointerDown(const PointerEvent& event) override { Write("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Write("up", event); }
    void OnPointerClick(const PointerEvent& event) override { Write("click", event); }
    void Write(std::string what, const PointerEvent& event) {
        // Indexed by the enum's value, so the order must match `Input::PointerButton`: left,
        // right, middle.
        const char* buttons[] = {"", " right", " middle"};
        Log.push_back(what + buttons[int(event.Button)]);
    }

    std::vector<std::string> Log;
};

TEST_F(UiPointer, CollidersInTheWorldArePressedUnlessUiAboveTakesThePressOrTheyAreHidden) {
    const Camera& camera = Scenes::Root().AddChild("Camera", {0.f, 0.f, -10.f}).Add<Camera>();
    SceneObject& gate = Scenes::Root().AddChild("Gate", {3.f, 0.f, 4.f});
    gate.Add<BoxCollider2D>(Vec2(2.f));
    // Held by reference, so the checks see entries written after this line.
    const auto& gateLog = gate.Add<PressRecorder>().Log;
    SceneObject& crate = Scenes::Root().AddChild("Crate", {-3.f, 0.f, 0.f});
    crate.AddChild("Lid").Add<BoxCollider>(Vec3(2.f)).IsTrigger = true;
    const auto& crateLog = crate.Add<PressRecorder>().Log;
    const Vec2 atGate(camera.WorldToScreen(gate.Position())), atCrate(camera.WorldToScreen(crate.Position()));

    Tap(atGate);
    Tap(atCrate);
    EXPECT_EQ(gateLog, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(crateLog, (std::vector<std::string>{"down", "up", "click"})) << "a trigger's press rises to its parent";
    EXPECT_FALSE(Input::UiTookPress());

    // The offset from the middle puts the image right over the gate's pixel, so the UI now takes
    // the press the collider got before.
    AddBox(_screen, Vec2(100.f), atGate - Middle).Add<Image>().SetTakesPresses(true);
    Tap(atGate);
    crate.SetActive(false);
    Tap(atCrate);
    EXPECT_EQ(gateLog.size(), 3u);
    EXPECT_EQ(crateLog.size(), 3u);
}

TEST_F(UiPointer, AViewThatPaintsOverAnotherKeepsPressesFromWhatLiesHiddenBelowIt) {
    const Camera& board = Scenes::Root().AddChild("Board", {0.f, 0.f, -10.f}).Add<Camera>();
    Camera& inset = Scenes::Root().AddChild("Inset", {100.f, 0.f, -10.f}).Add<Camera>();
    // The lower half of the screen; the higher depth below paints it over `board`.
    inset.Viewport = {Vec2(0.f), Vec2(1.f, 0.5f)};
    inset.Depth = 1;
    SceneObject& floor = Scenes::Root().AddChild("Floor");
    floor.Add<BoxCollider>(Vec3(100.f, 100.f, 1.f));
    const auto& floorLog = floor.Add<PressRecorder>().Log;
    SceneObject& fish = Scenes::Root().AddChild("Fish", {100.f, 0.f, 0.f});
    fish.Add<SphereCollider>(1.f);
    const auto& fishLog = fish.Add<PressRecorder>().Log;
    // An eighth of the height, 240 of 1920, lies inside the inset but well below the fish, which
    // shows at the inset's centre at 480.
    const Vec2 low(board.WorldToScreen(Vec3(0.f, 0.f, 0.f)).x, board.PixelRect().Size().y / 8.f);

    Tap(Vec2(inset.WorldToScreen(fish.Position())));
    EXPECT_EQ(fishLog.size(), 3u);
    Tap(low);
    EXPECT_EQ(floorLog.size(), 0u) << "the inset hides the floor there";
    inset.ClearsBackground = false;
    Tap(low);
    EXPECT_EQ(floorLog.size(), 3u) << "an inset drawn over the floor lets it show through";
    Tap(Middle);
    EXPECT_EQ(floorLog.size(), 6u);
}

TEST_F(UiPointer, TheRightAndMiddleButtonsPressAndClickButOnlyTheLeftWorksAButton) {
    Scenes::Root().AddChild("Camera", {0.f, 0.f, -10.f}).Add<Camera>();
    SceneObject& cell = Scenes::Root().AddChild("Cell", {0.f, 0.f, 0.f});
    cell.Add<BoxCollider>(Vec3(2.f));
    const auto& log = cell.Add<PressRecorder>().Log;
    using Input::PointerButton;
    for (const PointerButton button : {PointerButton::Right, PointerButton::Middle}) {
        // Both events are queued before a frame runs, so a press shorter than a frame must still
        // come through as down, up and click.
        Input::QueuePointerDown(Middle, button);
        Input::QueuePointerUp(Middle, button);
        RunFrames(2);
    }
    // The wheel carries no position; it reaches the cell because the pointer was left at the
    // middle.
    Input::QueueWheel({0.f, -2.f});
    RunFrames();
    EXPECT_EQ(log, (std::vector<std::string>{"down right", "up right", "click right", "down middle", "up middle",
                                             "click middle", "wheel -2"}));
    EXPECT_FALSE(Input::IsPointerHeld());

    const Button& button = AddButton(_screen);
    Input::QueuePointerDown(Middle, PointerButton::Right);
    RunFrames();
    EXPECT_FALSE(button.IsPressed());
    Input::QueuePointerUp(Middle, PointerButton::Right);
    RunFrames();
    EXPECT_EQ(_clicks, 0);
    // Still the earlier seven: three entries for each of two buttons and one for the wheel.
    EXPECT_EQ(log.size(), 7u) << "the UI above it took the press";
}

TEST_F(UiPointer, ATextFieldTakesKeysOnlyWhileItIsEdited) {
    TextField& field = AddBox(_screen).Add<TextField>();
    // Counts characters, not bytes: the three letters kept below take 1 + 2 + 2 = 5 bytes in
    // UTF-8.
    field.MaxLength = 3;
    std::string committed;
    field.OnEndEdit.Subscribe(nullptr, [&](const std::string& text) { committed = text; });
    const auto type = [&](const char* text) { Input::QueueText(text), RunFrames(); };
    type("x");
    Tap(Middle);
    type("aéжz");
    EXPECT_EQ(field.Text(), "aéж");
    // Has to remove the whole two-byte letter; dropping a single byte would leave broken UTF-8.
    Input::QueueKey("Backspace");
    RunFrames();
    // The field starts at 440, so this tap lands outside it, which ends the edit and fires
    // `OnEndEdit`. The letter typed next must then be ignored.
    Tap(Vec2(10.f));
    type("y");
    EXPECT_EQ(field.Text(), "aé");
    EXPECT_EQ(committed, "aé");
}

} // namespace Engine
