#pragma once

#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Drune {
using namespace Engine;

/// Lengths are world units, the font size too.
struct FloatingTextOptions {
    float yOffset = 0.f;
    float xOffset = 0.f;
    float zOffset = 0.f;
    Sprite newIcon;
    /// All zero keeps the template's colour.
    Color overrideColor = Colors::Clear;
    /// Counts only above 0.
    float overrideFontSize = -1.f;
    /// The seconds before the fade begins.
    float durationOverride = 0.2f;
};

/// A text in the world that rises a little, fades out and removes itself.
class FloatingBase : public Component {
public:
    static constexpr const char* TemplateKey = "FloatingText";

    Ref<RectTransform> rectTransform;
    Ref<Label> floatingText;
    Ref<Image> icon;

    /// Loads the template, once.
    static void Init();
    static void Show(Vec3 worldPos, std::string_view text, const FloatingTextOptions& options = {});

    void InitText(Vec3 worldPos, std::string_view text, const FloatingTextOptions& options = {});

private:
    void ApplyLook(const FloatingTextOptions& options);
    void RiseAndFade(float fadeDelay);

    static inline Template<FloatingBase> _baseTemplate;
    Tween _floatSequence;
};

} // namespace Drune
