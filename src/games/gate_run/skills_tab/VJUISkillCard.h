#pragma once

#include "engine/scene/Component.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace VJ {

class VJUISkillCardUpgradeUI;
struct VJSkillConfig;

/// A skill in the Skills tab: where it unlocks, or its base level and the tokens towards the next.
class VJUISkillCard : public Component {
public:
    Ref<Label> _energyCostText;
    Ref<Label> _skillNameText;
    Ref<Button> _button;
    Ref<Image> _skillIcon;
    Ref<Label> _levelText;
    Ref<Image> _progressFill;
    Ref<Label> _progressText;
    Ref<SceneObject> _upgradeArrow;
    Ref<SceneObject> _unlockedBG;
    Ref<SceneObject> _lockedBG;
    Ref<Label> _lockedInfoText;
    Ref<SceneObject> _notificationBubble;
    const VJSkillConfig* SkillConfig = nullptr;
    /// Keeps the locked text that the scene gave.
    bool _lockedTextOverride = false;
    Ref<VJUISkillCardUpgradeUI> _upgradeUI;

    /// Diamonds for the next base level: ⌊base × constant^(level + 1)⌋.
    static int UpgradeCostAt(const VJSkillConfig& config, int baseLevel);
    /// Tokens for the next base level.
    static int UpgradeThresholdAt(const VJSkillConfig& config, int baseLevel);
    int UpgradeCost() const;
    int UpgradeThreshold() const;
    int TokenAmount() const;

    void Refresh();
    void InitUpgradeUI();

protected:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace VJ
