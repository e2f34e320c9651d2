/*
 * Keeps the state of the pack popup in two spans: the static members last across menus, while the
 * others belong to one menu's component.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class QXShopLoadoutPack;
struct QXShopLoadoutPackConfig;
struct QXShopLoadoutPackOption;

/// Offers a loadout pack when the menu opens, each option at most once a launch.
class QXLoadoutPackPopupManager : public Component {
public:
    // Readable without an instance; it turns false as closing begins, while the popup is still
    // shrinking.
    static inline bool IsPopupVisible = false;

    const QXShopLoadoutPackConfig* _config = nullptr;
    Template<QXShopLoadoutPack> _starterPackTemplate;
    Template<QXShopLoadoutPack> _premiumPackTemplate;
    Ref<SceneObject> _background;
    Ref<SceneObject> _packHolder;
    Ref<Transform> _noThanksButton;
    float _noThanksDelay = 1.5f;

    void ShowPopup(const QXShopLoadoutPackOption& optionForPopup);
    void ClosePopup();

protected:
    void OnStart() override;

private:
    const QXShopLoadoutPackOption* NextOption(bool isPremium) const;

    // Held in memory and not saved, so a new launch may offer the same options again.
    static inline std::vector<std::string> _optionIDsShownThisSession;
    bool _isPopupPremium = false;
    // Kept so that ClosePopup can stop the delayed button.
    Tween _noThanksTween;
};

} // namespace Kitbag
