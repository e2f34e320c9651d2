#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "games/gate_run/run/VJChestReward.h"

#include <vector>

namespace Engine {
class Camera;
class Image;
class Label;
} // namespace Engine

namespace VJ {

struct VJSkillConfig;

/// One of the three offers of the chest panel.
class VJChestUILine : public Component {
public:
    VJChestReward Reward = VJChestReward::FlatGold;
    Ref<Label> Title;
    Ref<Label> Info;
    Ref<Label> LevelText;
    Ref<Image> Icon;
    Ref<SceneObject> SkillCostBG;
    Ref<Label> SkillCostText;
    Ref<SceneObject> NewTag;
    std::vector<Ref<Image>> ColorBGs;
    Color RareColor;
    Color EpicColor;
    int RareColorThreshold = 3;
    int EpicColorThreshold = 6;
    Ref<RectTransform> RT;
    Ref<RectTransform> _gameCanvas;
    /// Played when the reward's icon reaches the hero.
    std::string _soundName;

    /// The text that an offer of that reward shows under its title, from the run's current values.
    static std::string InfoText(VJChestReward reward);
    /// The sound of the reward's family; empty for none.
    static std::string SoundOf(VJChestReward reward);
    /// A held skill's next level, or a new skill.
    static std::string SkillInfoText(const VJSkillConfig& config, bool isSkillUpgrade);

    void Init(VJChestReward reward, bool isSkillUpgrade);
    /// Flies the icon to the hero.
    void SendIcon();

private:
    void InitSkill(const VJSkillConfig& config, bool isSkillUpgrade);
};

} // namespace VJ
