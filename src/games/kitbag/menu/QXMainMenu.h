#pragma once

#include "games/kitbag/menu/QXMainMenuContent.h"

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine

namespace Kitbag {

class QXBaseUpgradesBottomButton;
class QXEnergyManager;
class QXEquipmentFTUEManager;
class QXFreebiesUI;
class QXLoadoutUI;
class QXSaveManager;
class QXShopLoadoutPack;
class QXShopTabNotificationBubble;
class QXSkillTreeUI;
class QXWorldSelectorUI;

/// The root of the main menu scene: it switches between the five tabs, and starts or resumes a battle.
class QXMainMenu : public Component {
public:
    static inline Ref<QXMainMenu> Instance;

    Ref<QXSaveManager> SaveManager;
    Ref<QXWorldSelectorUI> WorldSelectorUI;
    Ref<QXLoadoutUI> LoadoutUI;
    Ref<QXSkillTreeUI> SkillTreeUI;
    /// The parent of flying items and tutorial hands.
    Ref<RectTransform> MainMenuCanvas;
    Ref<Button> StartButton;
    Ref<SceneObject> EquipmentNotificationBubble;
    Ref<QXEnergyManager> EnergyManager;
    Ref<QXBaseUpgradesBottomButton> BaseUpgradesBottomButton;
    Ref<QXEquipmentFTUEManager> EquipmentFTUEManager;
    Ref<QXShopTabNotificationBubble> ShopTabNotificationBubble;

    Ref<QXMainMenuContent> BattleContent, LoadoutContent, TalentsContent, BaseUpgradesContent, ShopContent;
    Ref<SceneObject> BattleBottomButton_Open, BattleBottomButton_Closed;
    Ref<SceneObject> LoadoutBottomButton_Open, LoadoutBottomButton_Closed;
    Ref<SceneObject> TalentsBottomButton_Open, TalentsBottomButton_Closed;
    Ref<SceneObject> BaseUpgradesBottomButton_Open, BaseUpgradesBottomButton_Closed;
    Ref<SceneObject> ShopBottomButton_Open, ShopBottomButton_Closed;

    /// For development: no tutorial ever starts.
    bool DisableFTUE = false;

    /// The panel that was last sent to the middle.
    Ref<QXMainMenuContent> ActiveContent;
    // The shop's pieces register themselves here once it is built.
    Ref<ScrollView> IAPShopScrollView;
    Ref<QXFreebiesUI> FreebiesUI;
    Ref<QXShopLoadoutPack> StarterPack, PremiumPack;

    /// The settings of the whole process. A launch that skips the menu applies them too.
    static void Init();

    void OnBattleButtonClicked() { OpenTab(QXMainMenuContentType::Battle); }
    void OnLoadoutButtonClicked() { OpenTab(QXMainMenuContentType::Loadout); }
    void OnTalentsButtonClicked() { OpenTab(QXMainMenuContentType::Talents); }
    void OnBaseUpgradesButtonClicked() { OpenTab(QXMainMenuContentType::BaseUpgrades); }
    void OnShopButtonClicked() { OpenTab(QXMainMenuContentType::Shop); }
    void OnStartButtonClicked();
    /// Resumes the saved run, for no energy.
    void OnLoadButtonClicked();

    void NavigateToDiamondIAPPurchase();
    void PlayClickSound();
    float GetInitialPos(QXMainMenuContentType type) const;

protected:
    /// The tutorials and the tabs rely on the world list and the chests as they start.
    int ExecutionOrder() const override { return -100; }
    void OnWake() override;
    void OnStart() override;

private:
    struct Tab {
        Ref<QXMainMenuContent> Content;
        Ref<SceneObject> Open;
        Ref<SceneObject> Closed;
    };

    /// In the order of `QXMainMenuContentType`.
    std::array<Tab, 5> Tabs() const;
    void OpenTab(QXMainMenuContentType type);
    void AcknowledgePress();
    void SetUpTalents();
    void OfferResume();
    void EnterBattle();
};

} // namespace Kitbag
