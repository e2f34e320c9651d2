#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Engine {
class Button;
}

namespace Kitbag {

class QXUniqueItemButton;
class QXUniqueItemPopupChoice;

/// Offers special weapons of the highest level for an advert each, a few times a run.
class QXUniqueItemManager : public Component {
public:
    Ref<QXUniqueItemButton> UniqueItemButton;
    Ref<Transform> _popup;
    Ref<Button> _backgroundBlocker;
    std::vector<Ref<QXUniqueItemPopupChoice>> _choiceButtons;
    int UniqueBuyCap = 2;

    int UniqueItemBoughtInLevel = 0;

    int ItemsLeft() const { return UniqueBuyCap - UniqueItemBoughtInLevel; }
    void OnUniqueItemButtonClicked();
    void GetUniqueItem(QXPlaceableName uniqueItem);
    void ClosePopup();

protected:
    void OnStart() override;

private:
    void DealChoices() const;
    void SetOpen(bool isOpen);

    Tween _popupTween;
};

} // namespace Kitbag
