/*
 * Shows short texts that float up in the world. `Show` makes a fresh copy of the shared template
 * for each call; the copy places itself, takes on the options, plays its tween and destroys its
 * object at the end, so callers have nothing to clean up. Without a registered template `Show`
 * does nothing.
 */
#include "framework/feedback/FloatingBase.h"

#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"

namespace Drune {

namespace {

constexpr float RiseHeight = 0.33f;
constexpr float RiseSeconds = 0.6f;
constexpr float FadeSeconds = 1.f;

bool IsAllZero(Color color) {
    // Alpha counts as well, so opaque black is a real colour here and not the sign for keeping the
    // template's.
    return SqrLength(glm::vec4(color.R, color.G, color.B, color.A)) < 1e-10f;
}

} // namespace

void FloatingBase::Init() {
    if (_baseTemplate)
        return;
    if (const Template<>* asset = Assets::Find<Template<>>(TemplateKey))
        _baseTemplate = *asset;
}

void FloatingBase::Show(Vec3 worldPos, std::string_view text, const FloatingTextOptions& options) {
    Init();
    if (_baseTemplate)
        _baseTemplate.Instantiate().InitText(worldPos, text, options);
}

void FloatingBase::InitText(Vec3 worldPos, std::string_view text, const FloatingTextOptions& options) {
    Object().SetActive(true);
    Object().SetPosition(worldPos + Vec3(options.xOffset, options.yOffset, options.zOffset));
    floatingText->SetText(text);
    ApplyLook(options);
    RiseAndFade(options.durationOverride);
}

void FloatingBase::ApplyLook(const FloatingTextOptions& options) {
    if (options.overrideFontSize > 0.f)
        floatingText->SetFontSize(options.overrideFontSize);
    if (!IsAllZero(options.overrideColor))
        floatingText->SetColor(options.overrideColor);
    if (options.newIcon) {
        icon->SetSprite(options.newIcon);
        icon->Object().SetActive(true);
    }
}

void FloatingBase::RiseAndFade(float fadeDelay) {
    // The fade delay also serves as the length of the shrink. With the default 0.2, after the
    // first short wait, the rise runs from 0 to 0.6 seconds, the fades from 0.2 to 1.2 and the
    // shrink from 0.6 to 0.8.
    const auto settle = [rect = rectTransform, fadeDelay] { ScaleTo(rect, 1.f, fadeDelay); };
    // Read here because `InitText` has set the position by now.
    const Vec3 top = rectTransform->Position() + Up * RiseHeight;
    _floatSequence = Sequence(this)
                         .Wait(Time::Delta())
                         .Append(MoveTo(rectTransform, top, RiseSeconds).OnComplete(settle))
                         .Join(FadeTo(floatingText, 0.f, FadeSeconds).Delay(fadeDelay))
                         .Join(FadeTo(icon, 0.f, FadeSeconds).Delay(fadeDelay))
                         .OnComplete([this] { Destroy(Object()); });
}

} // namespace Drune
