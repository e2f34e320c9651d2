#pragma once

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

struct QXUnitConfig;

/// Shows in the menu what the equipment makes of the castle: its picture, its attack and its health.
class QXCastleVisualizer : public Component {
public:
    const QXUnitConfig* _unitConfig = nullptr;
    Ref<Image> _castleImage;
    /// The two pictures on the tab's button, where it has them.
    Ref<Image> _castleBottomButtonClosedImage;
    Ref<Image> _castleBottomButtonOpenImage;
    /// Its sprites 0 and 1 stand for attack and health.
    Ref<Label> _indicatorText;

    void Refresh();

protected:
    void OnWake() override { _castleNormalIcon = _castleImage->GetSprite(); }
    void OnStart() override;

private:
    void ShowPicture(Sprite picture);
    void ShowTotals(int attack, int health);

    Sprite _castleNormalIcon;
    int _previousTotalAttack = 0;
    int _previousTotalHealth = 0;
    Tween _countSequence;
};

} // namespace Kitbag
