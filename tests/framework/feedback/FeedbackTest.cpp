/*
 * Covers the feedback shown over the game: floating texts, health bars with their trailing fill,
 * hit flashes and the tutorial hand. Each test builds its object from the feedback templates or by
 * hand, triggers it, and samples it at moments picked on either side of a change. Objects expected
 * to remove themselves are held by a Ref, which turns empty when they are gone.
 */
#include "engine/ui/LayoutGroup.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/feedback/HitFlash.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

using FeedbackTest = EngineTest;
using namespace FeedbackTemplates;

TEST_F(FeedbackTest, AFloatingTextRisesHoldsFadesAndGoes) {
    RegisterFloatingText();
    FloatingBase::Show({1.f, 2.f, 3.f}, "+1",
                       {.yOffset = 10.f, .xOffset = 20.f, .zOffset = 30.f, .durationOverride = 2.f});
    const Ref popup = Scenes::Find<FloatingBase>();
    // Each offset is added to its own axis: 1 + 20, 2 + 10, 3 + 30.
    EXPECT_EQ(popup->Object().Position(), Vec3(21.f, 12.f, 33.f));
    EXPECT_FALSE(popup->icon->Object().IsActive());
    RunSeconds(2.f);
    // The override of 2 s does not include the fade: the text is still fully white here and is
    // gone about one second later.
    EXPECT_FLOAT_EQ(popup->Object().Position().y, 12.33f);
    EXPECT_EQ(popup->floatingText->GetColor(), Colors::White);
    RunSeconds(1.f);
    EXPECT_LT(popup->floatingText->Alpha(), 0.01f);
    EXPECT_EQ(popup->Object().LocalScale(), Vec3(1.f));
    RunFrames();
    EXPECT_FALSE(popup);
}

TEST_F(FeedbackTest, AFloatingTextTakesItsOverridesAndNeedsItsTemplate) {
    // Without a registered template the call shows nothing and does no harm.
    FloatingBase::Show({}, "lost");
    EXPECT_FALSE(Scenes::Find<FloatingBase>());
    RegisterFloatingText();
    FloatingBase::Show({}, "7", {.newIcon = Sprite::White(), .overrideColor = Colors::Green, .overrideFontSize = 0.5f});
    const Ref popup = Scenes::Find<FloatingBase>();
    EXPECT_EQ(popup->floatingText->GetColor(), Colors::Green);
    EXPECT_EQ(popup->floatingText->FontSize(), 0.5f);
    EXPECT_TRUE(popup->icon->Object().IsActive());
}

TEST_F(FeedbackTest, AHealthBarWritesItsPoints) {
    HealthBar& bar = AddHealthBar(Scenes::Root());
    // The text rounds down, but health above zero shows at least 1, so 0.4 reads "1" and 49.95
    // reads "49". The fill uses the unrounded numbers: 0.4 / 100 = 0.004. Negative health counts
    // as zero, and a maximum of zero gives an empty bar instead of a division by zero.
    const std::tuple<float, float, const char*, float> cases[] = {
        {0.f, 100.f, "0/100", 0.f},
        {-5.f, 100.f, "0/100", 0.f},
        {0.4f, 100.f, "1/100", 0.004f},
        {49.95f, 99.9f, "49/99", 0.5f},
        {1234.9f, 2469.8f, "1.23K/2.47K", 0.5f},
        {5.f, 0.f, "5/0", 0.f},
    };
    for (const auto& [current, max, text, fill] : cases) {
        bar.RefreshHealthBarWithCurrentHP(current, max);
        EXPECT_EQ(bar._healthText->Text(), text);
        EXPECT_FLOAT_EQ(bar._foregroundImage->FillAmount(), fill) << text;
    }
    bar._showMaxHealth = false;
    bar.RefreshHealthBarWithCurrentHP(50.f, 100.f);
    EXPECT_EQ(bar._healthText->Text(), "50");
}

TEST_F(FeedbackTest, TheTrailWaitsUntilTheHitsPause) {
    HealthBar& bar = AddHealthBar(Scenes::Root());
    // The second hit comes 0.24 s after the first and starts the wait anew, so at 0.48 s the trail
    // still stands at 1. It has caught up 0.40 s after the last hit.
    for (const float fill : {0.8f, 0.5f}) {
        bar.SetHealthBarPercentage(fill);
        RunSeconds(0.24f);
    }
    EXPECT_EQ(bar._bufferImage->FillAmount(), 1.f);
    RunSeconds(0.16f);
    EXPECT_EQ(bar._bufferImage->FillAmount(), 0.5f);
    // Long after, the next hit leaves a trail of its own.
    RunSeconds(2.f);
    bar.SetHealthBarPercentage(0.2f);
    RunSeconds(0.24f);
    EXPECT_EQ(bar._bufferImage->FillAmount(), 0.5f);
    RunSeconds(0.16f);
    EXPECT_EQ(bar._bufferImage->FillAmount(), 0.2f);
}

TEST_F(FeedbackTest, AHitRestartsTheFlashOfTheMarkedSpritesOnly) {
    SceneObject& unit = NewObject();
    const SharedMaterial shared = Material::Make();
    SpriteRenderer& body = unit.AddChild("Body").Add<SpriteRenderer>();
    body.SetMaterial(shared);
    // Marks the sprites that exist now. The shadow is added afterwards on purpose, so it stays
    // unmarked and the flash must leave it alone.
    SpriteEffects::AddToAll(unit);
    const SpriteRenderer& shadow = unit.AddChild("Shadow").Add<SpriteRenderer>();
    HitFlash& flash = unit.Add<HitFlash>();
    flash.Init();
    // Reads through the renderer each time, because the flash works on a material of the sprite's
    // own and the shared one must stay at 0.
    const auto blend = [&] { return body.GetMaterial()->GetEffects().Flash; };

    flash.Flash();
    RunSeconds(0.05f);
    // The blend rises to 1 in 0.1 s and falls back in another 0.1 s, so half of the rise is done
    // here.
    EXPECT_NEAR(blend(), 0.5f, 1e-3f);
    flash.Flash();
    EXPECT_EQ(blend(), 0.f);
    RunSeconds(0.1f);
    EXPECT_NEAR(blend(), 1.f, 1e-3f);
    EXPECT_EQ(shared->GetEffects().Flash, 0.f);
    EXPECT_FALSE(shadow.GetMaterial());
    RunSeconds(0.1f);
    EXPECT_EQ(blend(), 0.f);
}

TEST_F(FeedbackTest, TheHandTapsWhileTheGameStandsStillAndStaysOutOfLayouts) {
    RectTransform& target = Canvas::AddOverlay(Scenes::Root(), "Canvas").Object().AddRect("Target");
    target.Add<HorizontalLayout>();
    const Ref hand = TutorialHand(5).Instantiate();
    hand->Init(target);
    Time::SetScale(0.f);
    // Puts the samples in the middle of each 0.1 s picture, away from the moments of change. Eight
    // samples over six sprites also cover the wrap: sample 6 shows sprite 0 again.
    RunSeconds(0.05f);
    for (std::size_t shown = 0; shown < 8; ++shown) {
        EXPECT_EQ(hand->_hand->GetSprite(), hand->_handSprites[shown % 6]) << shown;
        RunSeconds(0.1f);
    }
    EXPECT_EQ(hand->Object().Position(), target.Position());
    EXPECT_EQ(hand->Object().LocalScale(), Vec3(1.f));
    hand->Kill();
    RunFrames();
    EXPECT_FALSE(hand);
}

} // namespace
} // namespace Drune
