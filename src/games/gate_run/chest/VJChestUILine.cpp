/*
 * Fills one offer of the chest's panel and sends its icon to the hero when it is picked. Init sets
 * the title, icon and sound, and then writes either the text of a plain reward or the level, cost
 * and text of a skill. The texts are worked out from the current values of the run, mostly as a
 * pair of now and after. They repeat the arithmetic of VJChestManager without changing anything,
 * so a change to a reward there needs the same change here. SendIcon plays the flight alone;
 * granting the reward is left to the panel.
 */
#include "games/gate_run/chest/VJChestUILine.h"

#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clone.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/feedback/SoundManager.h"
#include "games/gate_run/chest/VJRewardInfos.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/run/VJSkillConstants.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills/VJSkillManager.h"

namespace VJ {
namespace {

using Stats = VJSkillConstants;

// Takes the place of the whole text, so an offer that also raises health or attack shows just this
// once armor is full.
constexpr const char* MaxArmorText = "MAX ARMOR OBTAINED";
// With the shrinking that follows, the sound and the hero's particles come 0.7 s after the pick.
constexpr float FlightSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.2f;

/// A percentage as the offers show it: floored after the product in single precision.
int Percent(float fraction) {
    // Storing the product in a float rounds it before the floor. For 0.29f this gives 29, where a
    // product in double precision would lie just below 29 and be floored to 28.
    const float percent = fraction * 100.f;
    return FloorToInt(percent);
}

// Cuts off the fraction, so 57.9 is shown as 57: an offer never promises more than it gives.
int Whole(float value) {
    return FloorToInt(value);
}

// Both numbers are floored after the multiplication: an armor of 0.25 with a factor of 1.5 reads
// 25% and then 37%, from 37.5.
std::string ArmorLine(float factor) {
    const float armor = Stats::PlayerArmor();
    return Format("ARMOR: {0:F0}% <sprite=0> {1:F0}%", Percent(armor), Percent(armor * factor));
}

std::string AttackLine(float factor) {
    const float attack = Stats::PlayerAttack();
    return Format("ATTACK: {0:F0} <sprite=0> {1:F0}", Whole(attack), Whole(attack * factor));
}

// Shows the maximum, not the current health, which BumpHealth raises in proportion.
std::string HealthLine(float factor) {
    const float health = Stats::PlayerMaxHealth();
    return Format("MAX HEALTH: {0:F0} <sprite=0> {1:F0}", Whole(health), Whole(health * factor));
}

// Called for the five armor rewards only.
std::string ArmorInfo(VJChestReward reward) {
    if (Stats::IsPlayerArmorMaxed())
        return MaxArmorText;
    const float armor = Stats::PlayerArmor();
    switch (reward) {
    case VJChestReward::MinorFlatArmor:
        return Format("ARMOR: {0:F0}% <sprite=0> {1:F0}%", Percent(armor), Percent(armor + Stats::MinorFlatArmor));
    case VJChestReward::FlatArmor:
        return Format("ARMOR: {0:F0}% <sprite=0> {1:F0}%", Percent(armor), Percent(armor + Stats::FlatArmor));
    case VJChestReward::ArmorBumpPercentMult: return ArmorLine(Stats::ArmorBumpPercentMult);
    case VJChestReward::PercentArmorWithHealth:
        return ArmorLine(Stats::PercentArmorWithHealthArmorMult) + "\n" +
               HealthLine(Stats::PercentArmorWithHealthHealthMult);
    // Stands for PercentArmorWithAttack, the one armor reward without a case of its own.
    default:
        return ArmorLine(Stats::PercentArmorWithAttackArmorMult) + "\n" +
               AttackLine(Stats::PercentArmorWithAttackAttackMult);
    }
}

// `format` gets two whole percentages: the chance now and the chance with the step added. The sum
// is taken before the floor, so 0.25 and 0.125 read 25% and 37%.
std::string ChanceLine(const char* format, float chance, float step) {
    return Format(format, Percent(chance), Percent(chance + step));
}

// Floors the sum, not its parts: 10.5 with a step of 10.5 reads 10 and then 21.
std::string Change(const char* format, float now, float step) {
    return Format(format, Whole(now), Whole(now + step));
}

// Unlike Change it keeps the fraction, as durations are shown with one decimal: 2.5 with a step of
// 0.5 reads 2.5 and then 3.0.
std::string Seconds(const char* format, float now, float step) {
    return Format(format, now, now + step);
}

} // namespace

// The text for rewards that are not skills. An empty result means there is nothing to write, and
// Init then leaves the label alone.
std::string VJChestUILine::InfoText(VJChestReward reward) {
    using R = VJChestReward;
    switch (reward) {
    case R::FlatGold: return Format("+{0:F0} GOLD", Stats::FlatGold);
    case R::MinorFlatDiamond:
        return Format("+{0:F0} DIAMOND\n+{1} GOLD", Stats::MinorFlatDiamond, Stats::MinorFlatGold);
    case R::FlatDiamond: return Format("+{0:F0} DIAMOND", Stats::FlatDiamond);
    case R::MinorFlatArmor:
    case R::FlatArmor:
    case R::ArmorBumpPercentMult:
    case R::PercentArmorWithHealth:
    case R::PercentArmorWithAttack: return ArmorInfo(reward);
    case R::DodgeNextAttacks:
        // Shows the new total and not the gain: with 2 dodges held and a step of 1 it reads 3.
        return Format("DODGE FIRST {0:F0} ATTACKS EACH STAGE", Stats::PlayerDodgePerStage + Stats::DodgeCountIncrement);
    case R::AttackSpeedPercentBump:
        // The factor shortens the pause between attacks, and the share it takes off is what is
        // shown: 0.75 reads 25%.
        return Format("+{0:F0}% ATTACK SPEED", Percent(1.f - Stats::AttackSpeedPercentBumpMult));
    case R::FlatDamage:
        return Change("ATTACK: {0:F0} <sprite=0> {1:F0}", Stats::PlayerAttack(), Stats::FlatDamageIncrement);
    case R::CritChancePercentIncrement:
        return ChanceLine("CRIT CHANCE:\n {0:F0}% <sprite=0> {1:F0}%", Stats::PlayerCritChance,
                          Stats::CritChancePercentIncrement);
    case R::PercentAttackWithCritChance:
        return AttackLine(Stats::PercentAttackWithCritChanceAttackMult) + "\n" +
               ChanceLine("CRIT CHANCE: {0:F0}% <sprite=0> {1:F0}%", Stats::PlayerCritChance,
                          Stats::PercentAttackWithCritChanceCritIncrement);
    case R::PercentAttackWithPercentMaxHP:
        return AttackLine(Stats::PercentAttackWithPercentMaxHPAttackMult) + "\n" +
               HealthLine(Stats::PercentAttackWithPercentMaxHPHealthMult);
    case R::MultiShotChance:
        return ChanceLine("MULTI SHOT CHANCE:\n {0:F0}% <sprite=0> {1:F0}%", Stats::MultiShotChance,
                          Stats::MultiShotChanceIncrement);
    case R::MaxHPBumpPercent: {
        const float health = Stats::PlayerMaxHealth();
        return Format("MAX HEALTH:\n {0:F0} <sprite=0> {1:F0}", Whole(health),
                      Whole(health * Stats::MaxHealthBumpPercentMult));
    }
    // The heal is a share of the maximum health, shown here as points for the total after the
    // pick. At 200 health, 0.05 held and a step of 0.075, it comes to 25.
    case R::GateHeal:
        return Format("RESTORE {0:F0} HEALTH AT EVERY GATE",
                      Whole(Stats::PlayerMaxHealth() * (Stats::HealAtGate + Stats::HealAtGateIncrement)));
    case R::MinorFlatHeal: return Format("RESTORE {0:F0} HEALTH", Whole(Stats::MinorFlatHeal));
    case R::FlatHeal: return Format("RESTORE {0:F0} HEALTH", Whole(Stats::FlatHeal));
    case R::FullHeal: return "RESTORE ALL HEALTH";
    // Also a total after the pick, but left as a percentage.
    case R::HealPerWavePercent:
        return Format("RESTORE {0:F0}% HEALTH EVERY WAVE",
                      Percent(Stats::HealPerWavePercent + Stats::HealPerWavePercentIncrement));
    default: return {};
    }
}

// Skills are told apart first; the rest go by the hundreds of the enum's value, so 250 gives the
// armor sound. A new reward therefore gets its sound from the number it is given. Values outside
// 100 to 499 have none.
std::string VJChestUILine::SoundOf(VJChestReward reward) {
    const int value = int(reward);
    if (IsSkill(reward) && reward != VJChestReward::CloseBomb)
        return "SkillReward";
    if (value >= 100 && value < 200)
        return "CoinReward";
    if (value >= 200 && value < 300)
        return "ArmorReward";
    if (value >= 300 && value < 400)
        return "AttackReward";
    if (value >= 400 && value < 500)
        return "HealthReward";
    return {};
}

// A new skill is announced by its name. One already held shows the value that its next level
// improves, before and after the step.
std::string VJChestUILine::SkillInfoText(const VJSkillConfig& config, bool isSkillUpgrade) {
    if (!isSkillUpgrade)
        return "UNLOCK " + VJRewardInfos::Table().GetInfo(config.SkillName).PrettyName + " SKILL";
    const float damage = config.Damage;
    switch (config.SkillName) {
    case VJChestReward::Shockwave:
        // The damage now is the configured base plus the bonus won in this run: 20 and 10 with a
        // step of 5 read 30 and then 35.
        return Change("DAMAGE: {0:F0} <sprite=0> {1:F0}\n", damage + Stats::ShockwaveBonusDamage,
                      Stats::ShockwaveDamageIncrement);
    case VJChestReward::PushHammer:
        return Change("KNOCKBACK:\n {0:F0} <sprite=0> {1:F0}",
                      Stats::PushHammerBaseKnockback + Stats::PushHammerBonusKnockback,
                      Stats::PushHammerKnockbackIncrement);
    case VJChestReward::LightningBolt: {
        // A whole count, so it needs no flooring.
        const int bolts = Stats::LightningBoltBaseCount + Stats::LightningBoltBonusCount;
        return Format("# OF BOLTS:\n {0:F0} <sprite=0> {1:F0}", bolts, bolts + Stats::LightningBoltCountIncrement);
    }
    case VJChestReward::Bloodlust:
        return Seconds("DURATION:\n {0:F1} <sprite=0> {1:F1}",
                       Stats::BloodlustBaseDuration + Stats::BloodlustBonusDuration, Stats::BloodlustDurationIncrement);
    case VJChestReward::Boomerang:
        return Change("DAMAGE: {0:F0} <sprite=0> {1:F0}\n", damage + Stats::BoomerangBonusDamage,
                      Stats::BoomerangDamageIncrement);
    case VJChestReward::Firestorm:
        return Change("DAMAGE: {0:F0} <sprite=0> {1:F0}\n", damage + Stats::FirestormBonusDamage,
                      Stats::FirestormDamageIncrement);
    case VJChestReward::Freeze:
        return Seconds("DURATION: {0:F1} <sprite=0> {1:F1}\n", Stats::FreezeBaseDuration + Stats::FreezeBonusDuration,
                       Stats::FreezeDurationIncrement);
    // A skill without a case gets an empty text, which InitSkill writes to the label as it is.
    default: return {};
    }
}

// Writes the line afresh for a new offer. The parts that belong to skills are switched off first,
// and InitSkill switches on those it needs.
void VJChestUILine::Init(VJChestReward reward, bool isSkillUpgrade) {
    // Kept for the panel, which grants it when this line is picked.
    Reward = reward;
    const VJRewardInfo& info = VJRewardInfos::Table().GetInfo(reward);
    Title->SetText(info.PrettyName);
    Icon->SetSprite(info.Icon);
    LevelText->Object().SetActive(false);
    SkillCostBG->SetActive(false);
    NewTag->SetActive(false);
    _soundName = SoundOf(reward);
    // Stays null for a plain reward and for a skill missing from the table; both then take their
    // text from InfoText.
    const VJSkillConfig* skill = IsSkill(reward) ? VJSkillTable::Get().Find(reward) : nullptr;
    if (skill)
        InitSkill(*skill, isSkillUpgrade);
    else if (const std::string text = InfoText(reward); !text.empty())
        Info->SetText(text);
}

void VJChestUILine::InitSkill(const VJSkillConfig& config, bool isSkillUpgrade) {
    const int level = Stats::EffectiveLevel(config.SkillName);
    // Levels count from zero inside and from one on the screen: 0 is shown as "Lv. 1".
    LevelText->SetText(Format("Lv. {0}", level + 1));
    LevelText->Object().SetActive(true);
    // A level above neither threshold leaves the backgrounds in the color they have. Above both,
    // the epic color wins because it is asked for first.
    if (level > EpicColorThreshold || level > RareColorThreshold)
        for (const Ref<Image>& background : ColorBGs)
            background->SetColor(level > EpicColorThreshold ? EpicColor : RareColor);
    Info->SetText(SkillInfoText(config, isSkillUpgrade));
    // A level-up is of a skill the player already has, so the tag is for new ones.
    NewTag->SetActive(!isSkillUpgrade);
    SkillCostBG->SetActive(true);
    SkillCostText->SetText(ToText(config.EnergyCost));
}

void VJChestUILine::SendIcon() {
    const Ref<VJGameManager> game = VJGameManager::Instance();
    const Camera* camera = Camera::Main();
    // Without a game, a camera or a canvas there is no flight, and with it no sound and no
    // particles. The reward does not depend on it.
    if (!game || !camera || !_gameCanvas)
        return;
    // On an overlay canvas a position is a pixel, so the hero's screen point is where the icon goes.
    const Vec2 target(camera->WorldToScreen(game->Player->Torso->Position()));
    // The copy flies on the game's canvas, outside the panel that shrinks meanwhile, and the icon
    // itself stays in its line.
    SceneObject& copy = Clone(Icon->Object(), _gameCanvas, ClonePlace::SameWorld);
    const Ref<SceneObject> flying = copy;
    // The callback takes copies of these, so it does not read the line's fields, which a later
    // Init may have overwritten.
    const Ref<VJPlayer> player = game->Player;
    const std::string sound = _soundName;
    Sequence(this)
        .Append(MoveTo(flying, Vec3(target, 0.f), FlightSeconds).With(Ease::InQuart))
        .Append(ScaleTo(flying, 0.f, ShrinkSeconds).With(Ease::Linear))
        .OnComplete([flying, player, sound] {
            // The hero may be gone when the icon lands; the sound and the clearing away of the
            // copy do not depend on him.
            if (player)
                player->PlayLevelUpParticle();
            // An empty name comes from SoundOf for rewards without a sound.
            if (!sound.empty())
                SoundManager::PlayClip(sound, {.volume = 0.5f});
            if (flying)
                Destroy(*flying);
        });
}

} // namespace VJ
