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

struct VJSkillConfig;

/// Announces a skill that has just become unlocked.
class VJSkillUnlockedUI : public Component {
public:
    Ref<RectTransform> _container;
    Ref<Label> _skillNameText;
    Ref<Label> _energyCostText;
    Ref<Image> _skillIcon;
    Ref<Label> _upgradeInfoText;
    Ref<Label> _upgradeExplanationText;
    Ref<Engine::Button> Button;
    const VJSkillConfig* _skillConfig = nullptr;

    /// The value that the announcement shows for a skill; empty for the skills that show none.
    static std::string UpgradeInfo(const VJSkillConfig& config);

    /// The last card's button also starts a new run.
    void Init(const VJSkillConfig& config, bool isLast);

private:
    Routine EnableButton(bool isLast);
};

} // namespace VJ
