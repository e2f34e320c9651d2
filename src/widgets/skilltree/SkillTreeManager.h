#pragma once

#include "engine/ui/Button.h"
#include "framework/resources/InventoryModule.h"
#include "framework/utils/ClampedScrollView.h"
#include "widgets/skilltree/SkillTreeUpgradeUI.h"

namespace Widgets {

/// A linear skill tree: a column of rows bought one after another, bottom to top, from the inventory tagged
/// "PlayerGlobalInventory". The player's place is the stored "PlayerSkillLevel".
class SkillTreeManager : public Component {
public:
    /// Raised after each purchase, with the bought entry.
    static inline Event<const Drune::SkillTreeEntry&> UpgradePurchased;

    Drune::SkillTreeConfig _config;
    Template<SkillTreeUpgradeUI> _minorUpgradeUI;
    Template<SkillTreeUpgradeUI> _majorUpgradeUI;
    Ref<SceneObject> _notificationBubble;
    Ref<RectTransform> _skillTreeEntryParent;
    Ref<Drune::ClampedScrollView> _upgradesScrollView;
    Ref<RectTransform> _scrollContent;
    /// The glow that rises to the next row.
    Ref<RectTransform> _gradientLight;
    Ref<Button> _exitButton;
    Ref<RectTransform> _bottomPanelHolder;
    Ref<RectTransform> _bottomPanel;
    Ref<Image> _requiredResourceIcon;
    Ref<Label> _currentResourceAmountText;
    Ref<Label> _requiredResourceAmountText;
    Color _currentResourceAmountGreen{0.f, 1.f, 0.f, 1.f};
    Color _currentResourceAmountRed{1.f, 0.f, 0.f, 1.f};
    Ref<Button> _upgradeButton;
    Ref<Label> _upgradeButtonText;
    /// The price, hidden once everything is bought.
    Ref<SceneObject> _upgradeCounter;
    Ref<Label> _bottomPanelLevelDisplayText;
    float _fillDuration = 0.25f;
    float _gradientLightMoveDuration = 0.25f;
    float _lockIconFadeDuration = 0.2f;
    float _upgradePunchDuration = 0.25f;
    float _upgradePunchDelay = 0.02f;
    /// How far below the next row the view aims.
    float _scrollExtraYOffset = 100.f;
    float _bottomPanelLevelFontSize = 110.f;
    float _scrollContentSizeOffset = 850.f;
    /// Extra scroll range at each end.
    float _scrollViewClamp = 120.f;

    Button& UpgradeButton() const { return *_upgradeButton; }
    Button& ExitButton() const { return *_exitButton; }
    int PlayerSkillLevel() const { return _playerSkillLevel(); }

    /// Builds the rows; once, when the menu starts. The inventory must be registered by then.
    void Setup();
    /// The effects of the bought entries, in order: the config's own objects.
    std::vector<const Drune::Effect*> GetPurchasedEffects() const;
    /// −1 when everything is bought.
    int GetNextUpgradeRequiredAmount() const;
    void TryUpgrade();
    void ProcessUpgradePurchase(bool usedPremiumCurrency);
    void OnContentEnabled();
    void OnContentDisabled();
    bool IsUpgradeAvailable();
    void ChangeUpgradeButtonState(bool on);
    void ScrollTowardsNextUpgrade();
    void CalculateGradientLightTarget();
    void UpdateBottomPanelLevelDisplayText();
    void InitEffectsSystem() {}

protected:
    void OnDestroy() override;

private:
    int _playerSkillLevel() const;
    void _playerSkillLevel(int level);
    int _playerSkillLevelIndex() const { return _playerSkillLevel() - 1; }

    void AddRows();
    void FitScrollContent();
    void ShowNextUpgrade();
    void UnlockBoughtRows();
    void RefreshHeldAmount();
    void HidePrice();
    void OnUnlockCompleted();
    void PopInRows();
    void ReportPurchase(const Drune::SkillTreeEntry& entry, bool usedPremiumCurrency);
    const Drune::ResourceSystem::ResourceConfig* NextResource() const;
    SkillTreeUpgradeUI* RowAt(int index) const;

    std::vector<Ref<SkillTreeUpgradeUI>> _upgradeUIs;
    std::vector<int> _notifiedUpgradeIndexes;
    Ref<SkillTreeUpgradeUI> _nextUpgrade;
    Ref<Drune::ResourceSystem::InventoryModule> _playerCurrencyInventory;
    Vec2 _gradientLightInitialSizeDelta{0.f};
    Tween _gradientLightMoveTween;
    Tween _punchSequence;
    Tween _scrollToTargetTween;
    float _gradientLightTargetY = 0.f;
    float _scrollContentHeight = 0.f;
    /// The stored level as read once, clamped into the tree; 0 until then.
    mutable int _level = 0;
};

/// Tells the tree when its tab is shown and hidden.
class SkillTreeContent : public Component {
public:
    Ref<SkillTreeManager> _skillTreeManager;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Widgets
