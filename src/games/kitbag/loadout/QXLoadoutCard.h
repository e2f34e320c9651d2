/*
 * Keeps a weapon card's widgets, its two sets of artwork and the one flag that chooses between
 * them. Init must run before the click handler, which follows the data pointer without a check.
 */
#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class QXDynamicTranslator;
struct QXLoadoutData;

/// One weapon of the loadout page: its level and kills, or the world that unlocks it.
class QXLoadoutCard : public Component {
public:
    Ref<SceneObject> _unlocked;
    Ref<SceneObject> _locked;
    Ref<Label> _levelText;
    Ref<Image> _weaponIcon;
    Ref<Label> _weaponNameText;
    Ref<Image> _fill;
    Ref<Label> _killCountText;
    Ref<SceneObject> _upgradeArrow;
    Ref<Button> _popupButton;
    Ref<Image> _unlockedBG;
    Ref<Image> _unlockedWeaponBG;
    Ref<Image> _lockedWeaponIcon;
    Ref<QXDynamicTranslator> _lockedTextTranslator;
    Sprite _greenFillBar;
    Sprite _grayFillBar;
    Sprite _normalUnlockedBG;
    Sprite _upgradeableUnlockedBG;
    Sprite _normalWeaponBG;
    Sprite _upgradeableWeaponBG;
    Color _normalUnlockedBGColor;
    Color _upgradeableUnlockedBGColor;

    void Init(const QXLoadoutData& loadoutData);
    // Holds the answer of the last unlocked Init; a change in kills or currency does not reach it
    // until Init runs again.
    bool CanUpgrade() const { return _canUpgrade; }
    void SetUpgradeableVisuals();
    void OnUpgradeButtonClicked();

private:
    void ShowLocked();
    void ShowUnlocked();

    // Borrowed from the caller of Init, so the data must outlive the card.
    const QXLoadoutData* _loadoutData = nullptr;
    bool _canUpgrade = false;
};

} // namespace Kitbag
