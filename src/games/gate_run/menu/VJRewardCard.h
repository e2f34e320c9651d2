#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace VJ {

/// One reward of the end screen or of a bought chest.
class VJRewardCard : public Component {
public:
    Ref<Label> AmountText;
    Ref<Image> RewardImage;
    Sprite CoinBG;
    Sprite SkillBG;
    Ref<Image> BG;

    void Init(const std::string& amountText, Sprite icon, bool isSkill);
};

} // namespace VJ
