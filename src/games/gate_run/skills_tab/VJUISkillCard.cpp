/*
 * Shows one skill in the menu, either as locked with its gate or with its level and token
 * progress. Refresh rebuilds the whole card from the config, the saved tokens and the base level,
 * and runs at the start and on diamond changes. The static price functions take the level as an
 * argument, while the member versions look up the current one; the upgrade panel reads its prices
 * through the latter.
 */
#include "games/gate_run/skills_tab/VJUISkillCard.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/gate_run/chest/VJRewardInfos.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills/VJSkillManager.h"
#include "games/gate_run/skills_tab/VJUISkillCardUpgradeUI.h"

#include <algorithm>
#include <cmath>

namespace VJ {
namespace {

// The exponent is one above the base level, so the first upgrade already costs base × constant.
// With base 10 and constant 2, level 0 costs 20 and level 1 costs 40; fractions are dropped.
int Price(float base, float constant, int baseLevel) {
    const float price = base * std::pow(constant, float(baseLevel + 1));
    return FloorToInt(price);
}

} // namespace

int VJUISkillCard::UpgradeCostAt(const VJSkillConfig& config, int baseLevel) {
    return Price(config.BaseDiamondCost, config.ConstantDiamondCost, baseLevel);
}

int VJUISkillCard::UpgradeThresholdAt(const VJSkillConfig& config, int baseLevel) {
    return Price(config.BaseTokenCost, config.ConstantTokenCost, baseLevel);
}

int VJUISkillCard::UpgradeCost() const {
    return UpgradeCostAt(*SkillConfig, VJSkillManager::GetSkillBaseLevel(SkillConfig->SkillName));
}

int VJUISkillCard::UpgradeThreshold() const {
    return UpgradeThresholdAt(*SkillConfig, VJSkillManager::GetSkillBaseLevel(SkillConfig->SkillName));
}

int VJUISkillCard::TokenAmount() const {
    return VJCurrencyManager::GetToken(SkillConfig->SkillName);
}

void VJUISkillCard::OnStart() {
    Refresh();
    // A chest purchase takes its price after adding the tokens, so this event also brings the new
    // token counts onto the card.
    VJCurrencyManager::OnDiamondChanged.Subscribe(this, &VJUISkillCard::Refresh);
}

void VJUISkillCard::OnDestroy() {
    // The action captures this card, so it must not stay on the button once the card is gone.
    _button->ClickAction = {};
    VJCurrencyManager::OnDiamondChanged.Unsubscribe(this);
}

void VJUISkillCard::Refresh() {
    // Cleared first because a locked card returns early below and must not open the upgrade panel.
    _button->ClickAction = {};
    const VJSkillConfig& config = *SkillConfig;
    _skillNameText->SetText(VJRewardInfos::Table().GetInfo(config.SkillName).PrettyName);
    _skillIcon->SetSprite(config.SkillsMenuIcon);
    _energyCostText->SetText(ToText(config.EnergyCost));
    if (!config.IsUnlocked()) {
        _lockedBG->SetActive(true);
        _unlockedBG->SetActive(false);
        if (!_lockedTextOverride)
            _lockedInfoText->SetText(Format("UNLOCK AT GATE {0}", config.StageToUnlock));
        return;
    }
    _lockedBG->SetActive(false);
    _unlockedBG->SetActive(true);
    const int tokens = TokenAmount();
    const int threshold = UpgradeThreshold();
    _levelText->SetText(Format("LEVEL {0}", VJSkillManager::GetSkillBaseLevel(config.SkillName) + 1));
    // Tokens can pile up past the threshold: 30 of 20 gives 1.5, which is held at a full bar. The
    // casts keep 5 of 20 from becoming 0 by integer division.
    _progressFill->SetFillAmount(std::clamp(float(tokens) / float(threshold), 0.f, 1.f));
    _progressText->SetText(Format("{0}/{1}", tokens, threshold));
    _upgradeArrow->SetActive(tokens >= threshold);
    if (tokens >= threshold)
        _notificationBubble->SetActive(true);
    _button->ClickAction = [this] { InitUpgradeUI(); };
}

void VJUISkillCard::InitUpgradeUI() {
    _upgradeUI->Init(*this);
}

} // namespace VJ
