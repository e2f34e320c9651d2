#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "games/gate_run/Namespaces.h"

#include <vector>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace VJ {

class VJRewardCard;
class VJSkillUnlockedUI;
struct VJLevelConfig;
struct VJSkillConfig;

/// The end of a run: victory or defeat, the gates passed, and what the run pays. Then each newly unlocked skill.
class VJEndUI : public Component {
public:
    Template<VJRewardCard> _rewardCardTemplate;
    Ref<RectTransform> _rewardsParent;
    Ref<Label> _resultText;
    Ref<Label> _worldNameText;
    Ref<Label> _gatesPassedText;
    Ref<Label> _furthestGateText;
    Ref<RectTransform> _content;
    Ref<Button> _retryButton;
    Ref<VJSkillUnlockedUI> _skillUnlockedUI;
    Ref<SceneObject> _victoryDefeatContent;
    Sprite _goldIcon;
    Sprite _diamondIcon;
    Color _victoryColor;
    Color _defeatColor;

    /// Diamonds for the stages passed: ⌊per gate × stage index⌋.
    static int DiamondReward(float perGate, int stageIndex);

    /// Pays the run's rewards from the run as it stands.
    void Init(bool success);

private:
    void AddCard(const std::string& amount, Sprite icon, bool isSkill);
    void PayTokens(const VJLevelConfig& world, int stageIndex);
    Routine EnableRetry();
    Routine NotifySequence(std::vector<const VJSkillConfig*> skills);

    bool _retryClicked = false;
    bool _continueClicked = false;
};

} // namespace VJ
