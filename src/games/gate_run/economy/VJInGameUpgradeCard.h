#pragma once

#include "engine/scene/Clone.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/economy/VJInGameUpgradeType.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace VJ {

class VJEnergyManager;
struct VJSkillConfig;

/// One gold upgrade of the menu: the hero's health, armor or attack level, the energy rate or the bomb's level.
class VJInGameUpgradeCard : public Cloneable<VJInGameUpgradeCard> {
public:
    /// After every purchase.
    static inline Event<> InGameUpgradeClaimed;

    Ref<Label> LevelText;
    Ref<Label> PrevValueText;
    Ref<Label> NextValueText;
    Ref<Label> UpgradeCostText;
    Ref<Button> UpgradeButton;
    const VJSkillConfig* CloseBombConfig = nullptr;
    Ref<SceneObject> Arrow;
    /// Hidden together with the button once armor is at its cap.
    Ref<SceneObject> FakeUpgradeButton;
    /// Where the tutorial hand points.
    Ref<Transform> FTUEClickPoint;
    /// The rate that the energy card shows and raises.
    Ref<VJEnergyManager> EnergyManager;
    VJInGameUpgradeType Type = VJInGameUpgradeType::None;
    int BaseUpgradeCost = 100;
    float UpgradeCostGrowthRate = 1.1f;
    float UpgradeCostExponent = 1.1f;
    /// The tutorial's copy: its button works whatever the gold.
    bool FTUECard = false;

    /// ⌊base + rate × exponent^level⌋ in single precision.
    static int PriceFor(int baseCost, float growthRate, float exponent, int level);
    /// The level that the price is counted from; -1 for no known type.
    int PriceLevel() const;
    int Price() const { return PriceFor(BaseUpgradeCost, UpgradeCostGrowthRate, UpgradeCostExponent, PriceLevel()); }

    void Refresh();
    void Upgrade();

    void Rewire(const CloneMap& map) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowLevels(int level, const std::string& now, const std::string& next);
    void ShowMaxedArmor(const std::string& now);
    void Raise();

    Tween _scaleTween;
    Vec3 _initialScale{1.f};
};

} // namespace VJ
