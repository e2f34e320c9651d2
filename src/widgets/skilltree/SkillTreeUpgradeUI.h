#pragma once

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/skilltree/SkillTreeConfig.h"

namespace Widgets {
using namespace Engine;

/// One row of the skill tree: locked until its entry is bought, then filled, checked and yellow.
class SkillTreeUpgradeUI : public Component {
public:
    Ref<Image> _centerIcon;
    Ref<Image> _lockIcon;
    Ref<Image> _majorUpgradeBackgroundIcon;
    Ref<Image> _centerFill;
    Ref<Image> _lineFill;
    Ref<Image> _centerOuterFill;
    Ref<Image> _lineOuterFill;
    Ref<Image> _levelIndicatorBG;
    Ref<Image> _levelIndicatorFill;
    Ref<Image> _upgradeIcon;
    Sprite _checkmarkIcon;
    /// None keeps the entry's own icon.
    Sprite _unlockedUpgradeIconSprite;
    Sprite _unlockedLevelIndicatorFillSprite;
    Ref<Label> _levelIndicatorText;
    Ref<Label> _upgradeAmountText;
    Ref<Label> _cumulativeUpgradeAmountText;
    Ref<Label> _upgradeInfoText;
    Ref<RectTransform> _lineFillStopPoint;
    Ref<RectTransform> _rect;
    /// The gap to the next row above; a negative one overlaps it.
    float _nextUpgradeYOffset = -22.f;
    Color _textUnlockedColor = UnlockedYellow;
    Color _unlockedLevelIndicatorFillColor = UnlockedYellow;
    Color _levelIndicatorTextUnlockedColor = UnlockedYellow;

    static constexpr Color UnlockedYellow{1.f, 0.92156863f, 0.015686275f, 1.f};

    RectTransform& LineFillStopPoint() const { return *_lineFillStopPoint; }
    RectTransform& Rect() const { return *_rect; }
    float NextUpgradeYOffset() const { return _nextUpgradeYOffset; }
    const Drune::SkillTreeEntry& SkillTreeEntry() const { return _entry; }

    void Init(const Drune::SkillTreeEntry& entry);
    /// Fills the line up to this row's centre.
    Tween FillHalfLine(float fillDuration, bool instant);
    /// Fills the line and the centre, turns the lock into a check and the texts yellow, then calls `onComplete`.
    void Unlock(float fillDuration, float lockFadeDuration, bool instant, Action onComplete = {});

protected:
    void OnDestroy() override;

private:
    void ShowUnlocked();

    Drune::SkillTreeEntry _entry;
    Tween _unlockSequence;
    Tween _halfLineFillTween;
};

} // namespace Widgets
