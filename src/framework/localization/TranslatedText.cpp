/*
 * Calls the derived class's Translate on enable, at start or both, as the two flags say, and
 * aligns the label to the reading direction.
 */
#include "framework/localization/TranslatedText.h"

namespace Drune {

void TranslatedText::UpdateRightToLeft() {
    const bool isRightToLeft = Localization::IsRightToLeftLanguage();
    const Vec2 side = isRightToLeft ? Anchor::Right : Anchor::Left;
    // Only the horizontal side changes; the label's vertical alignment is carried over.
    TextMesh().SetAlignment({side.x, TextMesh().Alignment().y}).SetRightToLeft(isRightToLeft);
}

Label& TranslatedText::TextMesh() {
    if (!_textMesh)
        _textMesh = Object().Get<Label>();
    return *_textMesh;
}

void TranslatedText::OnEnable() {
    if (_onEnable)
        Translate();
}

void TranslatedText::OnStart() {
    if (_atStart)
        Translate();
}

} // namespace Drune
