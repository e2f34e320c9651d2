/*
 * Holds what the weapon popup remembers between calls: the weapon on show, the way to pay for its
 * next level, and the upgrades made through it. Init must come first, since the other steps follow
 * the weapon pointer without a check.
 */
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

class LoadoutProgress;
class QXDynamicTranslator;
class QXRewardedAdButton;
struct QXLoadoutData;

// The first two paid methods charge a currency the player already has, RV charges nothing, and
// DiamondIAP gives no level itself but opens the shop.
enum class QXLoadoutUpgradeMethod { None = 0, UpgradeToken = 10, Diamond = 15, RV = 20, DiamondIAP = 30 };

/// The popup that shows one weapon and sells its next level.
class QXLoadoutInfoPanel : public Component {
public:
    Ref<Transform> _content;
    Ref<Image> _weaponIcon;
    Ref<Label> _weaponNameText;
    Ref<Label> _healthUpgradeInfoText;
    Ref<Label> _damageUpgradeInfoText;
    Ref<Image> _fill;
    Ref<Label> _killCountText;
    Ref<Button> _upgradeButton;
    Ref<Label> _currentLevelText;
    Ref<Transform> _fillBG;
    Ref<QXDynamicTranslator> _upgradeButtonTextTranslator;
    Ref<QXRewardedAdButton> _rvThrobber;
    Ref<ParticleSystem> _upgradeParticleSystem;
    Sprite _greenFillBar;
    Sprite _grayFillBar;

    void Init(const QXLoadoutData& loadoutData);
    void Refresh();
    void TryUpgrade();
    void Upgrade();
    /// With a sound.
    void Close();
    void ClosePopup();

private:
    void ShowWeapon(const QXLoadoutData& loadoutData);
    void ShowStats();
    QXLoadoutUpgradeMethod ChooseMethod(const LoadoutProgress& progress) const;
    void ShowButton(const LoadoutProgress& progress);
    void SetButtonText(std::string key, std::optional<int> price = {});
    void WatchVideo();
    void OnVideoWatched(const QXLoadoutData& loadoutData);
    void Pay();
    void Celebrate();

    Tween _popupTween;
    Tween _fillPunchTween;
    Tween _weaponPunchTween;
    // Borrowed, not owned; the data must also outlast a video that is still playing, whose
    // callback keeps the same pointer.
    const QXLoadoutData* _loadoutData = nullptr;
    // Chosen by Refresh and read later by TryUpgrade and Pay, so it is as old as the last Refresh.
    QXLoadoutUpgradeMethod _upgradeMethod = QXLoadoutUpgradeMethod::None;
    // None until the first upgrade, so a freshly made panel offers no video.
    QXPlaceableName _latestUpgradedWeapon = QXPlaceableName::None;
    // Does not return to false within the life of the panel.
    bool _rvUsedForUpgrade = false;
};

} // namespace Kitbag
