/*
 * Runs the button effects on a real button and reads back the material, colours, scale and
 * rotation they leave behind. The fixture keeps the button inactive, so a test can add an effect,
 * fill in its fields and only then activate the object. After that, time is advanced to chosen
 * moments of the animation and the result is compared.
 */
#include "engine/ui/Canvas.h"
#include "framework/feedback/ButtonGlowEffect.h"
#include "framework/feedback/ButtonShineEffect.h"
#include "framework/feedback/PulseRotate.h"
#include "framework/feedback/SmartButtonVisualSync.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

class ButtonEffectsTest : public EngineTest {
protected:
    ButtonEffectsTest() { _rect.SetActive(false); }

    // Looks the material up again on each call, since an effect may give the image another one.
    // The image must have a material by then.
    const Material& Look() const { return *_image.GetMaterial(); }

    RectTransform& _rect = Canvas::AddOverlay(Scenes::Root(), "Canvas").Object().AddRect("Button");
    Image& _image = _rect.Add<Image>();
    Button& _button = _rect.Add<Button>();
};

TEST_F(ButtonEffectsTest, TheGlowPulsesOnTheSharedMaterialUntilDestroyed) {
    const SharedMaterial shared = Material::Make();
    _image.SetMaterial(shared);
    ButtonGlowEffect& glow = _rect.Add<ButtonGlowEffect>();
    glow._image = _image;
    _rect.SetActive(true);
    // Stopping and starting again at once must leave a single pulse running on its normal course.
    glow.StopGlowing();
    glow.StartGlowing();
    RunSeconds(1.8f);
    EXPECT_NEAR(shared->GetEffects().Glow, 0.8f, 1e-3f);
    Destroy(_rect);
    RunFrames(2);
    // The material is shared and outlives the button, so the effect has to take its keyword and
    // value off again or other users would go on glowing.
    EXPECT_FALSE(shared->IsKeywordEnabled("GLOW_ON"));
    EXPECT_EQ(shared->GetFloat("_Glow"), 0.f);
}

TEST_F(ButtonEffectsTest, OneShineSweepsAndRestsWhileTheButtonIsOn) {
    ButtonShineEffect& shine = _rect.Add<ButtonShineEffect>();
    shine._button = _button;
    shine._image = _image;
    _rect.SetActive(true);
    RunSeconds(2.f);
    // An exact end value after two seconds shows that the sweep is over and the effect is resting.
    EXPECT_EQ(Look().GetFloat("_ShineLocation"), 1.5f);
    shine.Refresh();
    RunSeconds(0.75f);
    EXPECT_NEAR(Look().GetEffects().Shine, 0.25f, 1e-3f);
    _button.SetInteractable(false);
    shine.Refresh();
    RunFrames();
    EXPECT_FALSE(Look().IsKeywordEnabled("SHINE_ON"));
    EXPECT_EQ(Look().GetFloat("_ShineLocation"), 0.f);
}

TEST_F(ButtonEffectsTest, TextsAndImagesFollowTheButton) {
    Label& text = _rect.AddRect("Text").Add<Label>();
    SmartButtonVisualSync& sync = _rect.Add<SmartButtonVisualSync>();
    sync._button = _button;
    sync._textsToTint = {text};
    sync._imagesToTint = {_image};
    sync._normalColor = Colors::Red;
    sync._disabledMaterial = Material::Grey();
    sync._forceWhiteColorOnNormalText = true;
    // The tuple holds copies, so each call is a snapshot of the moment.
    const auto look = [&] { return std::tuple(text.GetColor(), _image.GetColor(), _image.GetMaterial()); };
    _button.SetInteractable(false);
    _rect.SetActive(true);
    EXPECT_EQ(look(), std::tuple(Colors::Grey, Colors::Grey, Material::Grey()));
    _button.SetInteractable(true);
    RunFrames();
    // Only the text is forced to white; the image takes _normalColor and gets back the empty
    // material it had before.
    EXPECT_EQ(look(), std::tuple(Colors::White, Colors::Red, SharedMaterial()));
}

TEST_F(ButtonEffectsTest, APulseGrowsWigglesShrinksAndSnapsBackWhenHidden) {
    PulseRotate& pulse = _rect.Add<PulseRotate>();
    pulse.target = _rect;
    pulse.triggerInterval = 1.f;
    pulse.pulseHalfDuration = 0.5f;
    pulse.rotateStart = 0.2f;
    pulse.pulseMagnitude = 0.5f;
    pulse.rotateMagnitude = 10.f;
    // A constant curve gives the full 10 degrees throughout the wiggle, so the check does not hang
    // on the exact moment.
    pulse.rotationCurve = Curve::Constant(1.f);
    _rect.SetLocalScale(2.f);
    _rect.SetActive(true);
    RunSeconds(0.75f);
    // The magnitude is relative to the scale at the start: 2 * (1 + 0.5) = 3.
    EXPECT_EQ(_rect.LocalScale(), Vec3(3.f));
    EXPECT_NEAR(EulerAngles(_rect.Rotation()).z, 10.f, 1e-3f);
    RunSeconds(0.75f);
    EXPECT_EQ(_rect.LocalScale(), Vec3(2.f));
    EXPECT_EQ(_rect.Rotation(), NoRotation);

    RunSeconds(0.7f);
    EXPECT_GT(_rect.LocalScale().x, 2.f);
    _rect.SetActive(false);
    RunSeconds(2.f);
    // Hidden in mid-pulse, the target ends at scale 1, not at the 2 set above, and no new pulse
    // moves it during the two seconds.
    EXPECT_EQ(_rect.LocalScale(), Vec3(1.f));
    EXPECT_EQ(_rect.Rotation(), NoRotation);
}

} // namespace
} // namespace Drune
