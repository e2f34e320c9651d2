/*
 * Builds switches and text fields from the shared skins. `AddSwitch` only draws a switch in its on
 * position; `AddToggle` adds the toggle that holds the value and the `SwitchFeedback` that makes
 * the picture follow it. The feedback always reads the toggle, so it keeps no value of its own
 * that could differ.
 */
#include "widgets/Inputs.h"

#include "engine/tween/Tweens.h"

namespace Widgets {
namespace {

constexpr float SlideSeconds = 0.1f;

Sprite TrackSkin(bool isOn) {
    return Skin("toggle-track").With(isOn ? "on" : "off");
}

Vec2 KnobPosition(bool isOn) {
    // At 38 a knob 84 wide reaches 80 from the middle, 4 beyond the end of the track. It also
    // stands out 4 above and below the track's height of 76.
    return {isOn ? SwitchTravel : -SwitchTravel, 0.f};
}

/// Makes a switch follow the toggle on its object.
class SwitchFeedback : public Cloneable<SwitchFeedback> {
public:
    explicit SwitchFeedback(const SwitchParts& parts) : _track(parts.Track), _knob(parts.Knob.GetRect()) {}

    // Without this a copied switch would go on moving the track and knob of the one it was copied
    // from.
    void Rewire(const CloneMap& map) override { map(_track, _knob); }

private:
    bool IsOn() const { return Object().Get<Toggle>()->IsOn(); }

    void OnWake() override {
        Object().Get<Toggle>()->OnStateChanged.Subscribe(this, &SwitchFeedback::Slide);
        // Sets the look without a slide, since the parts were drawn as on whatever the toggle
        // says.
        _track->SetSprite(TrackSkin(IsOn()));
        _knob->SetAnchoredPosition(KnobPosition(IsOn()));
    }

    void Slide() {
        // The track changes at once and only the knob takes time, in real time so that it also
        // moves in a paused game.
        _track->SetSprite(TrackSkin(IsOn()));
        AnchoredMoveTo(_knob, KnobPosition(IsOn()), SlideSeconds).RealTime();
    }

    Ref<Image> _track;
    Ref<RectTransform> _knob;
};

} // namespace

SwitchParts AddSwitch(SceneObject& parent, std::string name, const Spot& spot) {
    RectTransform& root = AddBox(parent, std::move(name), spot);
    return {root, AddImage(root, "Track", Sized(SwitchSize.x, 76.f), TrackSkin(true)),
            AddImage(root, "Knob", At(KnobPosition(true), Vec2(84.f)), Skin("toggle-knob"))};
}

Toggle& AddToggle(SceneObject& parent, std::string name, const Spot& spot, bool isOn) {
    const SwitchParts parts = AddSwitch(parent, std::move(name), spot);
    auto& toggle = parts.Root.Add<Toggle>();
    // Must come before the feedback is added, which looks up the toggle and takes its value as the
    // starting look.
    toggle.SetOnSilently(isOn);
    parts.Root.Add<SwitchFeedback>(parts);
    return toggle;
}

TextField& AddTextField(SceneObject& parent, std::string name, const Spot& spot, const Caption& placeholder) {
    RectTransform& root = AddWell(parent, std::move(name), spot);
    RectTransform& window = AddBox(root, "Window", Stretched(24.f, 8.f, 24.f, 4.f));
    // Cuts off a line that is longer than the field at the window's edge, inside the well's
    // border.
    window.Add<ClipMask>();
    const LabelStyle style = Styles::Body.Left().OneLine();
    auto& field = root.Add<TextField>();
    // Shows what the player types as it stands, so typed markup does not change the look of the
    // text.
    field.Display = AddLabel(window, "Text", Stretched(), {}, style).SetReadsTags(false);
    // Shares the text's box and style apart from the tint, so typed text appears just where the
    // hint stood.
    field.Placeholder =
        AddLabel(window, "Placeholder", Stretched(), placeholder, style.Tinted(Palette::Grey.WithAlpha(0.6f))).Object();
    return field;
}

} // namespace Widgets
