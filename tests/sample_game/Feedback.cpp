/*
 * Builds a scene of feedback effects: a castle whose health two buttons change, a button that
 * sends icons flying to a counter, and a small bar that stands still. A click on Hit or Heal goes
 * to the castle, which updates its bar and shows a floating text. Components are wired by hand
 * after they are added, so the helpers fill the references before a component starts or is first
 * used.
 */
#include "sample_game/SampleGame.h"

#include "framework/feedback/ButtonGlowEffect.h"
#include "framework/feedback/ButtonShineEffect.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/feedback/HitFlash.h"

namespace Sample {
using namespace Drune;

namespace {

constexpr const char* GoldIcon = "kitbag/art/icons/gold";

// Keeps the health and passes each change on to the bar. AddCastle fills both references after
// adding the component, and OnStart already relies on them.
class Castle : public Component {
public:
    Ref<HealthBar> _bar;
    Ref<HitFlash> _flash;

    void Hit() {
        // Three hits take the health from 1250 to 850, 450 and 50.
        SetHealth(_health - 400.f);
        _flash->Flash();
        FloatingBase::Show(Object().Position(), "-400", {.yOffset = 6.f, .xOffset = 6.f});
    }

    void Heal() {
        SetHealth(MaxHealth);
        FloatingBase::Show(Object().Position(), "Healed",
                           {.yOffset = 11.f, .newIcon = "kitbag/art/icons/health", .overrideColor = Colors::Green});
    }

private:
    static constexpr float MaxHealth = 1250.f;

    void OnStart() override {
        _flash->Init();
        SetHealth(MaxHealth);
    }
    // The assignment inside the call keeps the field and the bar on the same value.
    void SetHealth(float health) { _bar->RefreshHealthBarWithCurrentHP(_health = health, MaxHealth); }

    float _health = 0.f;
};

Castle& AddCastle(SceneObject& root) {
    SceneObject& object = root.AddChild("Castle", {-4.f, 2.f, 0.f});
    object.Add<SpriteRenderer>("kitbag/art/castle/castle@intact");
    // Runs after the castle's renderer is added and before the health bar is.
    SpriteEffects::AddToAll(object);
    Castle& castle = object.Add<Castle>();
    castle._flash = object.Add<HitFlash>();
    castle._bar = FeedbackTemplates::AddHealthBar(object, {.position = {0.f, -1.4f, 0.f}});
    return castle;
}

void AddSmallBar(SceneObject& root) {
    using namespace FeedbackTemplates;
    // Shows 2 of 5, which is 40 percent. No reference to the bar is kept, so it stays at that.
    AddHealthBar(root, {.position = {6.f, 2.f, 0.f}, .size = {1.8f, 0.45f}, .color = HostileHealth, .fontSize = 0.f})
        .RefreshHealthBarWithCurrentHP(2.f, 5.f);
}

Button& AddButton(SceneObject& canvas, const std::string& name, Sprite look, float x) {
    // The callers place the buttons at x -350, 0 and 350; at 320 wide that leaves gaps of 30.
    RectTransform& rect = canvas.AddRect(name).Place(Anchor::Bottom, {x, 360.f}, {320.f, 150.f});
    rect.Add<Image>(look);
    rect.AddRect("Caption").Stretch(10.f).Add<Label>(name, 56.f);
    return rect.Add<Button>();
}

void AddHitButton(SceneObject& canvas, Castle& castle) {
    Button& button = AddButton(canvas, "Hit", "widgets/button@blue", -350.f);
    button.ClickAction = Call(castle, &Castle::Hit);
    RQFTUEHand& hand = FeedbackTemplates::TutorialHand(1).InstantiateUnder(canvas);
    hand.Init(button);
    // The castle's hit sits in ClickAction and the hand's end in OnClick, so neither replaces the
    // other.
    button.OnClick.Subscribe(&hand, &RQFTUEHand::Kill);
}

void AddHealButton(SceneObject& canvas, Castle& castle) {
    Button& button = AddButton(canvas, "Heal", "widgets/button@green", 0.f);
    button.ClickAction = Call(castle, &Castle::Heal);
    ButtonGlowEffect& glow = button.Object().Add<ButtonGlowEffect>();
    glow._image = button.Object().Get<Image>();
    glow.StartGlowing();
}

void AddCollectButton(SceneObject& canvas) {
    Button& button = AddButton(canvas, "Collect", "widgets/button@yellow", 350.f);
    button.ClickAction = [] {
        // Passed on as onComplete, so the log line marks the end of the flight and not the click.
        const auto announce = [] { Log::Info("collected"); };
        UIParticleController::Instance()->PlayUIParticle(UIParticleType::Gold,
                                                         {.scaleOverride = 0.8f, .onComplete = announce});
    };
    ButtonShineEffect& shine = button.Object().Add<ButtonShineEffect>();
    shine._button = button;
    shine._image = button.Object().Get<Image>();
}

} // namespace

void BuildFeedback(SceneObject& root) {
    SceneObject& canvas = Canvas::AddOverlay(root, "Canvas").Object();
    RectTransform& counter = canvas.AddRect("Counter").Place(Anchor::TopLeft, {90.f, -90.f}, Vec2(100.f));
    counter.Add<Image>(GoldIcon);
    // The flights take the counter as their target, so it has to be built before them.
    FeedbackTemplates::AddIconFlights(root, {{UIParticleType::Gold, GoldIcon, counter}});

    Castle& castle = AddCastle(root);
    AddSmallBar(root);
    AddHitButton(canvas, castle);
    AddHealButton(canvas, castle);
    AddCollectButton(canvas);
}

} // namespace Sample
