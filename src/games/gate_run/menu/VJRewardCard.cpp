/*
 * Fills a reward card with its amount and icon, on a skill or coin background as `isSkill` says.
 */
#include "games/gate_run/menu/VJRewardCard.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace VJ {

void VJRewardCard::Init(const std::string& amountText, Sprite icon, bool isSkill) {
    AmountText->SetText(amountText);
    RewardImage->SetSprite(icon);
    BG->SetSprite(isSkill ? SkillBG : CoinBG);
}

} // namespace VJ
