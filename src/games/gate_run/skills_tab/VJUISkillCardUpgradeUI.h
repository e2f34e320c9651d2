#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace VJ {

class VJUISkillCard;
struct VJSkillConfig;

/// The panel that raises a skill's base level for tokens and diamonds.
class VJUISkillCardUpgradeUI : public Component {
public:
    Ref<RectTransform> _container;
    Ref<Label> _skillNameText;
    Ref<Label> _energyCostText;
    Ref<Image> _skillIcon;
    Ref<Label> _levelText;
    Ref<Image> _progressFill;
    Ref<Label> _progressText;
    Ref<SceneObject> _upgradeArrow;
    Ref<Button> _upgradeButton;
    Ref<Label> _upgradeText;
    Ref<Label> _upgradeInfoText;
    Ref<Label> _upgradeExplanationText;
    Ref<VJUISkillCard> _skillCard;

    /// The current and next base level's value; empty for a skill without one.
    static std::string UpgradeInfo(const VJSkillConfig& config);

    void Init(VJUISkillCard& card);
    void Refresh();
    /// Does nothing unless both prices are covered.
    void Upgrade();
    void Close();

private:
    Tween _scaleTween;
};

} // namespace VJ
