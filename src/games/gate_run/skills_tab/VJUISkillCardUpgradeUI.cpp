/*
 * Runs the panel that raises one skill's base level. Init ties the panel to a card, opens it and
 * subscribes to diamond changes; Close undoes the subscription and hides it. Refresh takes tokens,
 * threshold and cost from the card, so panel and card work with the same numbers. Upgrade checks
 * both prices again, moves tokens, level and diamonds, and then redraws card and panel.
 */
#include "games/gate_run/skills_tab/VJUISkillCardUpgradeUI.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "games/gate_run/chest/VJRewardInfos.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/run/VJSkillConstants.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills/VJSkillManager.h"
#include "games/gate_run/skills_tab/VJUISkillCard.h"

#include <algorithm>

namespace VJ {
namespace {

using Stats = VJSkillConstants;

constexpr float OpenSeconds = 0.5f;

// The step is added before rounding down, so the two numbers can differ by more or less than the
// step: 10.5 with a step of 1.5 shows 10 and 12.
std::string Damage(float now, float step) {
    return Format("DAMAGE: {0:F0} <sprite=0> {1:F0}\n", FloorToInt(now), FloorToInt(now + step));
}

} // namespace

// The left value is the base plus the bonus now in effect, and the right one adds a single
// increment. The bonuses are shared static values, so the text is right only while they match the
// current levels.
std::string VJUISkillCardUpgradeUI::UpgradeInfo(const VJSkillConfig& config) {
    switch (config.SkillName) {
    case VJChestReward::Shockwave:
        return Damage(config.Damage + Stats::ShockwaveBonusDamage, Stats::ShockwaveDamageIncrement);
    case VJChestReward::PushHammer: {
        const float knockback = Stats::PushHammerBaseKnockback + Stats::PushHammerBonusKnockback;
        return Format("KNOCKBACK: {0:F0} <sprite=0> {1:F0}", FloorToInt(knockback),
                      FloorToInt(knockback + Stats::PushHammerKnockbackIncrement));
    }
    case VJChestReward::LightningBolt: {
        const int bolts = Stats::LightningBoltBaseCount + Stats::LightningBoltBonusCount;
        return Format("# OF BOLTS: {0:F0} <sprite=0> {1:F0}", bolts, bolts + Stats::LightningBoltCountIncrement);
    }
    case VJChestReward::Bloodlust: {
        const float seconds = Stats::BloodlustBaseDuration + Stats::BloodlustBonusDuration;
        return Format("DURATION: {0:F1} <sprite=0> {1:F1}", seconds, seconds + Stats::BloodlustDurationIncrement);
    }
    case VJChestReward::Boomerang:
        return Damage(config.Damage + Stats::BoomerangBonusDamage, Stats::BoomerangDamageIncrement);
    case VJChestReward::Firestorm:
        return Damage(config.Damage + Stats::FirestormBonusDamage, Stats::FirestormDamageIncrement);
    case VJChestReward::Freeze: {
        const float seconds = Stats::FreezeBaseDuration + Stats::FreezeBonusDuration;
        return Format("DURATION: {0:F1} <sprite=0> {1:F1}\n", seconds, seconds + Stats::FreezeDurationIncrement);
    }
    default: return {};
    }
}

void VJUISkillCardUpgradeUI::Init(VJUISkillCard& card) {
    // Set before Refresh, which returns at once without a card.
    _skillCard = card;
    Object().SetActive(true);
    // Stops the tween of an earlier opening, so that two tweens never drive the container's scale
    // together.
    _scaleTween.Kill();
    _scaleTween = ScaleTo(_container, 1.f, OpenSeconds).From(0.f).With(Ease::OutBack).OwnedBy(this);
    VJCurrencyManager::OnDiamondChanged.Subscribe(this, &VJUISkillCardUpgradeUI::Refresh);
    Refresh();
}

void VJUISkillCardUpgradeUI::Close() {
    // Pairs with the subscription in Init; without it the hidden panel would go on refreshing at
    // diamond changes.
    VJCurrencyManager::OnDiamondChanged.Unsubscribe(this);
    Object().SetActive(false);
}

void VJUISkillCardUpgradeUI::Refresh() {
    if (!_skillCard)
        return;
    const VJUISkillCard& card = *_skillCard;
    const VJSkillConfig& config = *card.SkillConfig;
    const int tokens = card.TokenAmount();
    const int threshold = card.UpgradeThreshold();
    _skillNameText->SetText(VJRewardInfos::Table().GetInfo(config.SkillName).PrettyName);
    _energyCostText->SetText(ToText(config.EnergyCost));
    _skillIcon->SetSprite(config.SkillsMenuIcon);
    _levelText->SetText(Format("Level {0}", VJSkillManager::GetSkillBaseLevel(config.SkillName) + 1));
    _progressFill->SetFillAmount(std::clamp(float(tokens) / float(threshold), 0.f, 1.f));
    _progressText->SetText(Format("{0}/{1}", tokens, threshold));
    _upgradeArrow->SetActive(tokens >= threshold);
    _upgradeText->SetText(ToText(card.UpgradeCost()));
    _upgradeExplanationText->SetText(config.Explanation);
    if (const std::string info = UpgradeInfo(config); !info.empty())
        _upgradeInfoText->SetText(info);
    // The same two conditions that Upgrade tests, so the button can be pressed just when the
    // upgrade would go through.
    _upgradeButton->SetInteractable(VJCurrencyManager::Diamond() >= card.UpgradeCost() && tokens >= threshold);
}

void VJUISkillCardUpgradeUI::Upgrade() {
    // Needs a card from Init, as the reference is used without a check.
    VJUISkillCard& card = *_skillCard;
    const VJChestReward skill = card.SkillConfig->SkillName;
    // Both prices are fixed before the level rises, because they are computed from it; read later,
    // they would be those of the next level.
    const int cost = card.UpgradeCost();
    const int threshold = card.UpgradeThreshold();
    // Nothing is taken that the player cannot pay in full.
    if (VJCurrencyManager::Diamond() < cost || card.TokenAmount() < threshold)
        return;
    // Tokens and level change before the diamonds, so that listeners to the diamond change already
    // see the new level and what is left. With a threshold of 20 and 25 tokens, 5 remain.
    VJCurrencyManager::AddToken(skill, -threshold);
    VJSkillManager::IncreaseSkillBaseLevel(skill, 1);
    VJCurrencyManager::SetDiamond(VJCurrencyManager::Diamond() - cost);
    card.Refresh();
    Refresh();
    SoundManager::PlayClip("Click", {.volume = 0.5f});
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
}

} // namespace VJ
