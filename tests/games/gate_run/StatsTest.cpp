/*
 * Checks the arithmetic behind the hero's stats and skills, and what a reload clears. No scene is
 * loaded: the values are static, built from a base, a bonus that lasts for the run and levels kept
 * in the store. Setters write the stored levels, while bonuses are plain fields that a test
 * assigns directly.
 */
#include "RunTest.h"

#include "engine/store/Store.h"
#include "games/gate_run/economy/VJEnergyManager.h"

namespace VJ {
namespace {

using C = VJSkillConstants;
/// Each test starts where a new run starts.
class StatsTest : public EngineTest {
protected:
    StatsTest() { C::Reload(); }
};

TEST_F(StatsTest, DerivedStatsAddBaseRunBonusAndStoredLevels) {
    EXPECT_FLOAT_EQ(C::PlayerMaxHealth(), 250.f);
    EXPECT_FLOAT_EQ(C::PlayerArmor(), 0.06f);
    EXPECT_FLOAT_EQ(C::PlayerAttack(), 10.f);

    C::SetPlayerHealthLevel(5);
    C::SetPlayerAttackLevel(3);
    C::PlayerBonusMaxHealth = 30.f;
    C::PlayerBonusAttack = 3.f;
    // Each health level adds 4 and each attack level 1, giving 300 health and 16 attack.
    EXPECT_FLOAT_EQ(C::PlayerMaxHealth(), 250.f + 30.f + 4.f * 5.f);
    EXPECT_FLOAT_EQ(C::PlayerAttack(), 10.f + 3.f + 3.f);
}

TEST_F(StatsTest, ArmorStopsAtItsCapAndTheBonusBeyondItIsKept) {
    C::SetPlayerArmorLevel(26);
    // This is 0.58, still under the cap of 0.6; level 30 would give 0.66 and is cut.
    EXPECT_FLOAT_EQ(C::PlayerArmor(), 0.06f + 0.02f * 26.f);
    EXPECT_FALSE(C::IsPlayerArmorMaxed());

    C::SetPlayerArmorLevel(30);
    EXPECT_FLOAT_EQ(C::PlayerArmor(), 0.6f);
    EXPECT_TRUE(C::IsPlayerArmorMaxed());
    // The cap applies to the sum, so a further bonus changes nothing.
    C::PlayerBonusArmor = 0.13f;
    EXPECT_FLOAT_EQ(C::PlayerArmor(), 0.6f);
}

TEST_F(StatsTest, EachStoredLevelRaisesItsOwnEvent) {
    int health = 0, armor = 0, attack = 0;
    C::OnPlayerHealthLevelChanged.Subscribe(nullptr, [&] { ++health; });
    C::OnPlayerArmorChanged.Subscribe(nullptr, [&] { ++armor; });
    C::OnPlayerAttackChanged.Subscribe(nullptr, [&] { ++attack; });
    C::SetPlayerHealthLevel(1);
    C::SetPlayerArmorLevel(1);
    C::SetPlayerArmorLevel(2);
    EXPECT_EQ(std::tuple(health, armor, attack), std::tuple(1, 2, 0));
    C::OnPlayerHealthLevelChanged.Clear();
    C::OnPlayerArmorChanged.Clear();
    C::OnPlayerAttackChanged.Clear();
}

TEST_F(StatsTest, ASkillGrowsWithItsStoredBaseLevelAndItsRunLevel) {
    VJSkillManager::IncreaseSkillBaseLevel(VJChestReward::LightningBolt, 2);
    C::LightningBoltBonusLevel = 1;
    // The run level is a plain field, so the derived values follow only after this call.
    // IncreaseSkillBaseLevel needs no such call, as the bomb's damage below shows.
    VJSkillManager::RecalculateSkillValues();
    EXPECT_EQ(C::LightningBoltBaseCount + C::LightningBoltBonusCount, 5);

    VJSkillManager::IncreaseSkillBaseLevel(VJChestReward::CloseBomb, 3);
    EXPECT_FLOAT_EQ(C::CloseBombBonusDamage, 3.f);
    C::FreezeBonusLevel = 2;
    VJSkillManager::RecalculateSkillValues();
    EXPECT_FLOAT_EQ(C::FreezeBaseDuration + C::FreezeBonusDuration, 2.5f + 0.6f);
    EXPECT_EQ(Store::GetInt("LightningBoltBaseLevel"), 2);
}

TEST_F(StatsTest, ReloadClearsTheRunAndKeepsWhatIsStored) {
    C::SetPlayerAttackLevel(4);
    VJSkillManager::IncreaseSkillBaseLevel(VJChestReward::Shockwave, 2);
    C::PlayerBonusAttack = 9.f;
    C::PlayerBonusArmor = 0.1f;
    C::ShockwaveBonusLevel = 3;
    C::PlayerPauseBetweenAttacks = 0.3f;
    C::PlayerCurrentHealth = 12.f;
    C::BloodlustActive = true;
    VJEnergyManager::Energy = 7.f;

    C::Reload();
    // The base of 10 and the stored level of 4 remain, and the run's bonus of 9 is gone.
    EXPECT_FLOAT_EQ(C::PlayerAttack(), 14.f);
    EXPECT_FLOAT_EQ(C::PlayerArmor(), 0.06f);
    // Stored level 2 stays; the 3 levels of the run do not.
    EXPECT_EQ(C::ShockwaveEffectiveLevel(), 2);
    EXPECT_FLOAT_EQ(C::PlayerPauseBetweenAttacks, 0.7f);
    EXPECT_FLOAT_EQ(C::PlayerCurrentHealth, C::UnsetHealth);
    EXPECT_FALSE(C::BloodlustActive);
    EXPECT_FLOAT_EQ(VJEnergyManager::Energy, 0.f);
}

} // namespace
} // namespace VJ
