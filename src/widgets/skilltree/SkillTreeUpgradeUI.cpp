/*
 * Shows one row's entry and animates its change from locked to bought. `Init` comes first, since
 * the final look depends on the stored entry. `FillHalfLine` brings the line to the node's centre,
 * `Unlock` carries it on to the top and fills the node, and `ShowUnlocked` applies the lasting
 * colours and sprites at the end.
 */
#include "widgets/skilltree/SkillTreeUpgradeUI.h"

#include "engine/tween/Tweens.h"

namespace Widgets {

void SkillTreeUpgradeUI::Init(const Drune::SkillTreeEntry& entry) {
    _entry = entry;
    _centerIcon->SetSprite(entry.CenterIconLocked);
    _levelIndicatorText->SetText(std::to_string(entry.Level));
    _upgradeAmountText->SetText(entry.UpgradeAmountText);
    _cumulativeUpgradeAmountText->SetText(entry.CumulativeAmountText);
    _upgradeIcon->SetSprite(entry.UpgradeIcon);
    _upgradeInfoText->SetText(entry.UpgradeDescription);
    // A minor row's lock is made transparent rather than removed, because `Unlock` later fades the
    // same image in as the check.
    if (entry.UpgradeType == Drune::SkillTreeUpgradeType::Major)
        _majorUpgradeBackgroundIcon->SetSprite(entry.MajorUpgradeBackground);
    else
        _lockIcon->SetColor({0.f, 0.f, 0.f, 0.f});
}

Tween SkillTreeUpgradeUI::FillHalfLine(float fillDuration, bool instant) {
    // Half the line takes half the time: 0.25 s becomes 0.125 s.
    const float seconds = instant ? 0.f : fillDuration * 0.5f;
    _halfLineFillTween = Sequence(this)
                             .Append(FillTo(_lineFill, 0.5f, seconds).With(Ease::Linear))
                             .Join(FillTo(_lineOuterFill, 0.5f, seconds).With(Ease::Linear));
    return _halfLineFillTween;
}

void SkillTreeUpgradeUI::Unlock(float fillDuration, float lockFadeDuration, bool instant, Action onComplete) {
    const float fill = instant ? 0.f : fillDuration;
    const float fade = instant ? 0.f : lockFadeDuration * 0.5f;
    // The callbacks test this reference before touching the row, while `onComplete` is called
    // whether or not the row still exists.
    const Ref<SkillTreeUpgradeUI> self = *this;
    const auto finish = [self, onComplete] {
        if (self)
            self->ShowUnlocked();
        if (onComplete)
            onComplete();
    };
    _unlockSequence = Sequence(this)
                          .Append(FillTo(_lineFill, 1.f, fill * 0.25f).With(Ease::Linear))
                          .Join(FillTo(_lineOuterFill, 1.f, fill * 0.25f).With(Ease::Linear))
                          .Append(FillTo(_centerFill, 1.f, fill * 0.75f).With(Ease::Linear))
                          .Join(FillTo(_centerOuterFill, 1.f, fill * 0.75f).With(Ease::Linear))
                          .Append(FadeTo(_lockIcon, 0.f, fade).With(Ease::Linear))
                          .Call([self] {
                              // Swapped while the image is fully transparent, so the change of
                              // sprite isn't seen.
                              if (self)
                                  self->_lockIcon->SetSprite(self->_checkmarkIcon);
                          })
                          .Append(ColorTo(_lockIcon, Color{1.f, 1.f, 1.f, 1.f}, fade).With(Ease::Linear))
                          .OnComplete(finish);
}

void SkillTreeUpgradeUI::ShowUnlocked() {
    for (const Ref<Label>& text : {_upgradeAmountText, _cumulativeUpgradeAmountText, _upgradeInfoText})
        text->SetColor(_textUnlockedColor);
    if (_unlockedUpgradeIconSprite)
        _upgradeIcon->SetSprite(_unlockedUpgradeIconSprite);
    // A major row stops here and keeps its centre icon and level indicator as they were.
    if (_entry.UpgradeType != Drune::SkillTreeUpgradeType::Minor)
        return;
    _levelIndicatorFill->SetSprite(_unlockedLevelIndicatorFillSprite);
    _levelIndicatorFill->SetColor(_unlockedLevelIndicatorFillColor);
    _levelIndicatorText->SetColor(_levelIndicatorTextUnlockedColor);
    _centerIcon->SetSprite(_entry.CenterIconUnlocked);
}

void SkillTreeUpgradeUI::OnDestroy() {
    // Both sequences write to this row's images, so they end with it.
    _unlockSequence.Kill();
    _halfLineFillTween.Kill();
}

} // namespace Widgets
