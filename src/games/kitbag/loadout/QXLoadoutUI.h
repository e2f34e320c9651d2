#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

class QXLoadoutCard;
class QXLoadoutInfoPanel;
struct QXWeaponConfig;

/// The menu's page of weapons.
class QXLoadoutUI : public Component {
public:
    static inline Event<> OnLoadoutCardUpgrade;

    QXWeaponConfig* _weaponConfig = nullptr;
    Template<QXLoadoutCard> _cardTemplate;
    Ref<Transform> _cardsParent;
    Ref<SceneObject> _notificationBubble;
    Ref<QXLoadoutInfoPanel> LoadoutInfoPanel;

    /// Level-ups of all weapons so far.
    static int LoadoutUpgradeCount();
    static void SetLoadoutUpgradeCount(int count);
    /// It rises each time that diamonds pay for this weapon.
    static int GetDiamondUnlockCost(QXPlaceableName weaponName);
    static void CountDiamondUpgrade(QXPlaceableName weaponName);

    QXWeaponConfig& WeaponConfig() const { return *_weaponConfig; }
    void RefreshLoadoutCards();

protected:
    void OnStart() override;

private:
    std::vector<Ref<QXLoadoutCard>> _loadoutCards;
};

} // namespace Kitbag
