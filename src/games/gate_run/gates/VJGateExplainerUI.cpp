/*
 * Shows a pulsing hint until it has been shown often enough, keeping the count in the store.
 */
#include "games/gate_run/gates/VJGateExplainerUI.h"

#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"

namespace VJ {
namespace {

constexpr const char* ExplainedCountKey = "GateExplainedCount";

} // namespace

void VJGateExplainerUI::Init() {
    const int count = Store::GetInt(ExplainedCountKey);
    // With the default limit of 5, stored counts 0 to 4 show the hint.
    if (count >= _explainCount)
        return;
    _text->Object().SetActive(true);
    _textTween.Kill();
    _textTween = ScaleTo(_text, 1.1f, 2.f).With(Ease::Linear).Forever(Loop::BackAndForth);
    Store::SetInt(ExplainedCountKey, count + 1);
}

void VJGateExplainerUI::Dispose() {
    _textTween.Kill();
    // Also runs on destruction, when the text may already be gone.
    if (_text)
        _text->Object().SetActive(false);
}

} // namespace VJ
