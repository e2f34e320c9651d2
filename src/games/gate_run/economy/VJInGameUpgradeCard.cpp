/*
 * Shows one upgrade's level, values and price, and carries out its purchase. Refresh reads the
 * stored levels and fills the labels; it runs at the start and again on each gold change. Upgrade
 * raises the level first and takes the gold second, so the gold event redraws the card with the
 * new level and the new price.
 */
#include "games/gate_run/economy/VJInGameUpgradeCard.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/economy/VJEnergyManager.h"
#include "games/gate_run/run/VJSkillConstants.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills/VJSkillManager.h"

#include <cmath>

namespace VJ {
namespace {

using Stats = VJSkillConstants;

constexpr float PunchStrength = 0.1f;
constexpr float PunchSeconds = 0.2f;

std::string Whole(float value) {
    return ToText(FloorToInt(value));
}

// Rounds down, so a fraction of 0.256 shows as 25%.
std::string Percent(float fraction) {
    return Format("{0:F0}%", FloorToInt(fraction * 100.f));
}

std::string Rate(float perSecond) {
    return Format("{0:F2}/s", perSecond);
}

} // namespace

// With a base of 100 and both factors at 1.1, level 0 costs ⌊101.1⌋ = 101 and level 50 costs ⌊100
// + 1.1 × 117.39⌋ = 229.
int VJInGameUpgradeCard::PriceFor(int baseCost, float growthRate, float exponent, int level) {
    const float power = std::pow(exponent, float(level));
    return FloorToInt(float(baseCost) + growthRate * power);
}

int VJInGameUpgradeCard::PriceLevel() const {
    switch (Type) {
    case VJInGameUpgradeType::Health: return Stats::PlayerHealthLevel();
    case VJInGameUpgradeType::Armor: return Stats::PlayerArmorLevel();
    case VJInGameUpgradeType::Attack: return Stats::PlayerAttackLevel();
    case VJInGameUpgradeType::EnergyGen: return VJEnergyManager::EnergyGenerationLevel();
    case VJInGameUpgradeType::BombDamage: return Stats::CloseBombEffectiveLevel();
    default: return -1;
    }
}

void VJInGameUpgradeCard::OnStart() {
    _initialScale = Object().LocalScale();
    Refresh();
    VJCurrencyManager::OnGoldChanged.Subscribe(this, &VJInGameUpgradeCard::Refresh);
}

void VJInGameUpgradeCard::OnDestroy() {
    _scaleTween.Kill();
    // The event is static and would otherwise still refer to this card.
    VJCurrencyManager::OnGoldChanged.Unsubscribe(this);
}

void VJInGameUpgradeCard::Rewire(const CloneMap& map) {
    // The references to remap for a clone; EnergyManager and CloseBombConfig are not among them.
    map(LevelText, PrevValueText, NextValueText, UpgradeCostText, UpgradeButton, Arrow, FakeUpgradeButton,
        FTUEClickPoint);
}

void VJInGameUpgradeCard::Refresh() {
    switch (Type) {
    case VJInGameUpgradeType::Health:
        ShowLevels(Stats::PlayerHealthLevel(), Whole(Stats::PlayerMaxHealth()),
                   Whole(Stats::PlayerMaxHealth() + Stats::PlayerHealthLevelIncrement));
        break;
    case VJInGameUpgradeType::Armor:
        if (Stats::IsPlayerArmorMaxed())
            ShowMaxedArmor(Percent(Stats::PlayerArmor()));
        else
            ShowLevels(Stats::PlayerArmorLevel(), Percent(Stats::PlayerArmor()),
                       Percent(Stats::PlayerArmor() + Stats::PlayerArmorLevelIncrement));
        break;
    case VJInGameUpgradeType::Attack:
        ShowLevels(Stats::PlayerAttackLevel(), Whole(Stats::PlayerAttack()),
                   Whole(Stats::PlayerAttack() + Stats::PlayerAttackLevelIncrement));
        break;
    case VJInGameUpgradeType::EnergyGen:
        ShowLevels(VJEnergyManager::EnergyGenerationLevel(), Rate(EnergyManager->EnergyGeneration),
                   Rate(EnergyManager->EnergyGeneration + EnergyManager->EnergyIncrement));
        break;
    case VJInGameUpgradeType::BombDamage: {
        // Comes before the bonus damage is read below, so that the shown value is current.
        VJSkillManager::RecalculateSkillValues();
        const int level = Stats::CloseBombEffectiveLevel();
        // The next value is worked out from the config for level + 1 instead of adding one
        // increment to the current value. With a damage of 10, an increment of 2 and level 3, it
        // shows 10 + 2 × 4 = 18.
        ShowLevels(level, Whole(CloseBombConfig->Damage + Stats::CloseBombBonusDamage),
                   Whole(CloseBombConfig->Damage + Stats::CloseBombDamageIncrement * float(level + 1)));
        break;
    }
    default: break;
    }
    const int price = Price();
    UpgradeCostText->SetText(ToText(price));
    // This is where the price is held against the balance; Upgrade itself does not compare them.
    UpgradeButton->SetInteractable(FTUECard || VJCurrencyManager::Gold() >= price);
}

void VJInGameUpgradeCard::ShowLevels(int level, const std::string& now, const std::string& next) {
    // Levels are stored from 0 but shown from 1.
    LevelText->SetText(Format("Level {0}", level + 1));
    PrevValueText->SetText(now);
    NextValueText->SetText(next);
    // These may have been hidden by ShowMaxedArmor on an earlier refresh, so they are switched on
    // each time.
    NextValueText->Object().SetActive(true);
    Arrow->SetActive(true);
    UpgradeButton->Object().SetActive(true);
    if (FakeUpgradeButton)
        FakeUpgradeButton->SetActive(true);
}

void VJInGameUpgradeCard::ShowMaxedArmor(const std::string& now) {
    LevelText->SetText("MAX");
    PrevValueText->SetText(now);
    NextValueText->Object().SetActive(false);
    Arrow->SetActive(false);
    UpgradeButton->Object().SetActive(false);
    if (FakeUpgradeButton)
        FakeUpgradeButton->SetActive(false);
}

void VJInGameUpgradeCard::Upgrade() {
    // Must be read before Raise, because the price depends on the level: at the default factors, a
    // card at level 50 would otherwise charge for level 51.
    const int price = Price();
    Raise();
    // A quick second purchase finishes the running punch before starting another, so the scales do
    // not add up.
    _scaleTween.Complete();
    _scaleTween.Kill();
    const Vec3 restScale = _initialScale;
    // The callback captures the object's Ref and a copy of the scale instead of this, so it can
    // test whether the card still exists before touching it.
    const Ref<SceneObject> card = Object();
    _scaleTween = PunchScale(card, PunchStrength, PunchSeconds, 10, 1.f).OnComplete([card, restScale] {
        if (card)
            card->SetLocalScale(restScale);
    });
    // Setting the gold also triggers Refresh, so it has to follow Raise. On a tutorial card bought
    // with too little gold, SetGold stops at 0: 40 gold at a price of 101 leaves 0.
    VJCurrencyManager::SetGold(VJCurrencyManager::Gold() - price);
    SoundManager::PlayClip("InGameUpgrade", {.volume = 1.f, .pitchVariance = 0.02f});
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
    InGameUpgradeClaimed.Raise();
}

void VJInGameUpgradeCard::Raise() {
    switch (Type) {
    case VJInGameUpgradeType::Health: {
        // The hero keeps the share of health that it had. Before the hero's first frame there is none to keep.
        const float current = Stats::PlayerCurrentHealth;
        // Taken before the level is set, because the maximum is read again afterwards. At 50 of
        // 100 health, a new maximum of 110 gives 55.
        const float fraction = current / Stats::PlayerMaxHealth();
        Stats::SetPlayerHealthLevel(Stats::PlayerHealthLevel() + 1);
        if (current != Stats::UnsetHealth)
            Stats::PlayerCurrentHealth = fraction * Stats::PlayerMaxHealth();
        // Raised last, so listeners find both the new level and the rescaled health.
        Stats::OnPlayerHealthLevelChanged.Raise();
        break;
    }
    case VJInGameUpgradeType::Armor: Stats::SetPlayerArmorLevel(Stats::PlayerArmorLevel() + 1); break;
    case VJInGameUpgradeType::Attack: Stats::SetPlayerAttackLevel(Stats::PlayerAttackLevel() + 1); break;
    case VJInGameUpgradeType::EnergyGen:
        // Goes through the component, not straight to the Store, so that its rate is recalculated
        // before the card shows it.
        EnergyManager->SetEnergyGenerationLevel(VJEnergyManager::EnergyGenerationLevel() + 1);
        break;
    case VJInGameUpgradeType::BombDamage: VJSkillManager::IncreaseSkillBaseLevel(VJChestReward::CloseBomb, 1); break;
    default: break;
    }
}

} // namespace VJ
