#include "games/kitbag/menu/QXMainMenu.h"

#include "framework/feedback/SoundManager.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"
#include "games/kitbag/equipment/DruneEquipmentDetailsPopupUI.h"

namespace Kitbag {

void QXMainMenu::OnWake() {
    Instance = this;
}

void QXMainMenu::OnStart() {}

void QXMainMenu::Init() {}

void QXMainMenu::PlayClickSound() {
    SoundManager::PlayClip("Select", {.volume = 0.5f});
}

void QXMainMenu::NavigateToDiamondIAPPurchase() {
    DruneEquipableItemManager::Instance()->PageUI->DetailsPopupUI->ClosePopup();
}

} // namespace Kitbag
