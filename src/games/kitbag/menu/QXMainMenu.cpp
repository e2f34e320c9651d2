/*
 * Decides at the start of the menu scene between the tutorial battle and the menu with its offer
 * to resume, then switches tabs and leaves for battle. Tabs are found by enum value in one table,
 * while the panels slide themselves and set ActiveContent. Talents must be set up before a tab
 * opens, because their panel is looked up at run time.
 */
#include "games/kitbag/menu/QXMainMenu.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "framework/prefs/Prefs.h"
#include "framework/shop/ShopController.h"
#include "games/kitbag/ScenePaths.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"
#include "games/kitbag/equipment/DruneEquipmentDetailsPopupUI.h"
#include "games/kitbag/loadout/QXLoadoutInfoPanel.h"
#include "games/kitbag/loadout/QXLoadoutUI.h"
#include "games/kitbag/menu/QXEnergyManager.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/run/QXSaveData.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/talents/QXSkillTreeUI.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"
#include "games/kitbag/tutorial/QXTalentsFTUEManager.h"
#include "publisher/Services.h"

namespace Kitbag {
namespace {

constexpr int DiamondSection = 0;

} // namespace

// The frame rate, the single pointer, the wakeful screen and the locale-free formats are the engine's own rules.
void QXMainMenu::Init() {
    FloatingBase::Init();
    Prefs::CheckBuildSignature();
}

void QXMainMenu::OnWake() {
    Instance = this;
    Init();
}

void QXMainMenu::OnStart() {
    WorldSelectorUI->Init();
    if (!QXFTUEManager::Completed() && !DisableFTUE) {
        // With the tutorial pending the scene is left at once: no talents, no active tab, and the
        // resume question is not marked as asked.
        Scenes::Load(ScenePaths::Battle);
        return;
    }
    SetUpTalents();
    ActiveContent = BattleContent;
    if (!QXSaveManager::LoadAsked() && QXTalentsFTUEManager::Completed())
        OfferResume();
    // Marked even when no offer was made, so a return to the menu does not ask while the mark
    // stands.
    QXSaveManager::SetLoadAsked(true);
    Publisher::Services::Current().ReportGameInteractable();
}

void QXMainMenu::SetUpTalents() {
    SkillTreeUI->Object().SetActive(true);
    // The panel is found among the skill tree's parents. OpenTab dereferences it, so this must run
    // before the tabs are used.
    TalentsContent = SkillTreeUI->Object().GetInParents<QXMainMenuContent>();
    SkillTreeUI->Setup();
}

void QXMainMenu::OfferResume() {
    const std::optional<QXSaveData> run = QXSaveManager::ReadSavedRun();
    // A run saved at wave index 0 is not offered.
    if (!run || run->CurrentWaveIndex <= 0)
        return;
    SaveManager->OpenLoadPopup();
    WorldSelectorUI->SwipeTowardsWorldIndex(run->CurrentWorldIndex);
}

std::array<QXMainMenu::Tab, 5> QXMainMenu::Tabs() const {
    // The position in the table is the enum value, so Shop must stay at index 4. The table is
    // rebuilt on each call and so picks up the talents panel once it is set.
    return {{{BattleContent, BattleBottomButton_Open, BattleBottomButton_Closed},
             {LoadoutContent, LoadoutBottomButton_Open, LoadoutBottomButton_Closed},
             {TalentsContent, TalentsBottomButton_Open, TalentsBottomButton_Closed},
             {BaseUpgradesContent, BaseUpgradesBottomButton_Open, BaseUpgradesBottomButton_Closed},
             {ShopContent, ShopBottomButton_Open, ShopBottomButton_Closed}}};
}

float QXMainMenu::GetInitialPos(QXMainMenuContentType type) const {
    const auto tabs = Tabs();
    // A type outside the table gives 0 instead of reading past its end.
    return std::size_t(type) < tabs.size() ? tabs[std::size_t(type)].Content->InitialPos : 0.f;
}

void QXMainMenu::OpenTab(QXMainMenuContentType type) {
    Tabs()[std::size_t(type)].Content->GoMiddle();
    // The other panels all go back to where they started, even those already there. For the battle
    // panel that place is the middle, so it stays put.
    for (const Tab& tab : Tabs()) {
        const bool isChosen = tab.Content->Type == type;
        if (!isChosen)
            tab.Content->Return();
        tab.Open->SetActive(isChosen);
        tab.Closed->SetActive(!isChosen);
    }
    AcknowledgePress();
}

void QXMainMenu::OnStartButtonClicked() {
    AcknowledgePress();
    // Asked before spending, because spending stops at 0 and would let a run start for less than
    // its price.
    if (!EnergyManager->CanPlay()) {
        EnergyManager->OpenEnergyPopup();
        return;
    }
    EnergyManager->SpendEnergyOnStart();
    EnterBattle();
}

void QXMainMenu::OnLoadButtonClicked() {
    // The player can swipe to another world under the popup.
    if (const std::optional<QXSaveData> run = QXSaveManager::ReadSavedRun())
        WorldSelectorUI->SwipeTowardsWorldIndex(run->CurrentWorldIndex);
    QXSaveManager::SetLoadIssued(true);
    EnterBattle();
}

void QXMainMenu::EnterBattle() {
    // A finger that slid along the button is also a swipe, which would change the world before the scene ends.
    WorldSelectorUI->SetEnabled(false);
    Scenes::Load(ScenePaths::Battle);
}

void QXMainMenu::NavigateToDiamondIAPPurchase() {
    LoadoutUI->LoadoutInfoPanel->ClosePopup();
    DruneEquipableItemManager::Instance()->PageUI->DetailsPopupUI->ClosePopup();
    // Read before the tab is opened, because GoMiddle changes ActiveContent at once.
    const bool isShopOpen = ActiveContent == ShopContent;
    // There is none until the shop is ready.
    if (IAPShopScrollView)
        IAPShopScrollView->SetVerticalNormalizedPosition(1.f);
    // The jump to the section waits out the 0.25 second slide, or does not wait at all if the shop
    // was already open.
    Sequence(this)
        .Call([this] { OnShopButtonClicked(); })
        .Wait(isShopOpen ? 0.f : QXMainMenuContent::SlideSeconds)
        .Call([] { ShopController::SnapViewToCurrencySection(DiamondSection); });
}

void QXMainMenu::PlayClickSound() {
    SoundManager::PlayClip("Select", {.volume = 0.5f});
}

void QXMainMenu::AcknowledgePress() {
    PlayClickSound();
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
}

} // namespace Kitbag
