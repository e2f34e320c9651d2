/*
 * Presents one unlocked skill on a card that is reused for the next. `Init` fills the card and
 * locks its button, then `EnableButton` unlocks it after a delay, so a hasty click can't skip the
 * card. Only the last card gets a click action here, which reloads the game; for the others the
 * caller listens to the button.
 */
#include "games/gate_run/menu/VJSkillUnlockedUI.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/gate_run/chest/VJRewardInfos.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/run/VJSkillConstants.h"
#include "games/gate_run/skills/VJSkillConfig.h"

namespace VJ {
namespace {

using Stats = VJSkillConstants;

constexpr float OpenSeconds = 0.5f;
constexpr float ButtonDelaySeconds = 1.f;

} // namespace

std::string VJSkillUnlockedUI::UpgradeInfo(const VJSkillConfig& config) {
    switch (config.SkillName) {
    case VJChestReward::Bloodlust:
        return Format("DURATION: {0:F1}", Stats::BloodlustBaseDuration + Stats::BloodlustBonusDuration);
    case VJChestReward::Boomerang:
        // Floored before formatting, since the format alone would round: 12.7 shows as 12, not 13.
        return Format("DAMAGE: {0:F0}", FloorToInt(config.Damage + Stats::BoomerangBonusDamage));
    case VJChestReward::Firestorm:
        return Format("DAMAGE: {0:F0}", FloorToInt(config.Damage + Stats::FirestormBonusDamage));
    case VJChestReward::Freeze:
        return Format("DURATION: {0:F1}", Stats::FreezeBaseDuration + Stats::FreezeBonusDuration);
    default: return {};
    }
}

void VJSkillUnlockedUI::Init(const VJSkillConfig& config, bool isLast) {
    Object().SetActive(true);
    // Only the address is kept, so the config must outlive this card.
    _skillConfig = &config;
    // Keeps the end screen from announcing this skill again.
    config.SetUnlockNotified(true);
    ScaleTo(_container, 1.f, OpenSeconds).From(0.f).With(Ease::OutBack).OwnedBy(this);
    _skillNameText->SetText(VJRewardInfos::Table().GetInfo(config.SkillName).PrettyName);
    _energyCostText->SetText(ToText(config.EnergyCost));
    _skillIcon->SetSprite(config.SkillsMenuIcon);
    _upgradeExplanationText->SetText(config.Explanation);
    if (const std::string info = UpgradeInfo(config); !info.empty())
        _upgradeInfoText->SetText(info);
    Button->SetInteractable(false);
    StartRoutine(EnableButton(isLast));
}

Routine VJSkillUnlockedUI::EnableButton(bool isLast) {
    co_await Seconds(ButtonDelaySeconds);
    Button->SetInteractable(true);
    if (isLast)
        Button->ClickAction = [] {
            if (const Ref<VJGameManager> game = VJGameManager::Instance())
                game->Reload();
        };
}

} // namespace VJ
