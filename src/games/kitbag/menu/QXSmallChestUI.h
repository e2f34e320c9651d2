#pragma once

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/kitbag/config/QXChestRewardData.h"
#include "games/kitbag/config/QXHeroSkinType.h"

namespace Kitbag {

/// One of a world's small chests: locked until its wave is cleared, then ready, then claimed for good.
class QXSmallChestUI : public Component {
public:
    static inline Event<> OnClaimed;

    Ref<RectTransform> _rt;
    Ref<Label> _infoText;
    Ref<Button> _button;
    Ref<Image> _chestImage;
    Ref<SceneObject> _lockImage;
    OrderedMap<QXHeroSkinType, Sprite> _openChestIcons;
    OrderedMap<QXHeroSkinType, Sprite> _closedChestIcons;
    /// Sees the icon flights to their end, since a world's last chest vanishes as it is claimed.
    Ref<Component> _flightOwner;

    bool Locked = true;

    static int ClaimedChestCount();
    static void SetClaimedChestCount(int count);

    void Init(const QXChestRewardData& rewardData, int worldConfigIndex);
    void Claim();
    bool Claimed() const;
    void SetClaimed(bool claimed);
    RectTransform& RT() const { return *_rt; }

private:
    void ShowClaimed();
    void ShowClosed();
    void GrantCurrency(const QXRewardAmountPair& reward);
    void GrantEquipment();
    void FlyToTab(const QXChestEquipmentRewardData& reward, float delay) const;

    QXChestRewardData _rewardData;
    int _worldConfigIndex = 0;
    QXHeroSkinType _playerTheme = QXHeroSkinType::Player_Regular;
    Tween _openChestScaleTween;
};

} // namespace Kitbag
