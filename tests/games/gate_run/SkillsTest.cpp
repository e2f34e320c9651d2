/*
 * Checks when skill cards can be pressed, what a cast costs and whom each skill hits. The fixture
 * clears the stage of its spawner and the hero's attacks, and the tests then set the static energy
 * and the cards' fill by hand. A click goes through the card's button and its checks, whereas
 * CastSkill on the card or the manager goes straight to the effect and the payment. Skills whose
 * effect takes time are given simulated seconds before the result is read.
 */
#include "RunTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/gate_run/economy/VJEnergyManager.h"
#include "games/gate_run/enemies/VJRangedEnemy.h"
#include "games/gate_run/skills/VJSkillCard.h"

namespace VJ {
namespace {

using C = VJSkillConstants;

class SkillsTest : public RunTest {
protected:
    SkillsTest() {
        WriteWorlds(R"([{"Squads": [{"Enemy": "Skeleton", "Duration": 100}]}])");
        EnterStage();
        Spawner().Dispose();
        Hero().StopAttacking();
    }

    static VJSkillCard& BombCard() { return *Game().SkillManager->_defaultSkillCard; }
    static bool IsLive(const VJSkillCard& card) { return card._button->IsInteractable(); }
    static const VJSkillConfig& Skill(VJChestReward name) { return *VJSkillTable::Get().Find(name); }
};

TEST_F(SkillsTest, ACardIsLiveOnlyWhenEnabledPaidForAndCooledDown) {
    VJSkillCard& card = BombCard();
    // A full fill means that the cooldown is over, so here only the missing energy keeps the card
    // dark.
    card._fill->SetFillAmount(1.f);
    VJEnergyManager::Energy = 0.f;
    RunFrames(2);
    EXPECT_FALSE(IsLive(card));

    VJEnergyManager::Energy = 10.f;
    RunFrames(2);
    EXPECT_TRUE(IsLive(card));
    card.SetEnabled(false);
    EXPECT_FALSE(IsLive(card));
    card.SetEnabled(true);
    EXPECT_TRUE(IsLive(card));

    card._fill->SetFillAmount(0.5f);
    RunFrames(2);
    EXPECT_FALSE(IsLive(card));

    // As the next wave switches the cards on, before a physics step has looked at the energy.
    card._fill->SetFillAmount(1.f);
    VJEnergyManager::Energy = 10.f;
    RunFrames(2);
    // No frame runs after this line, so SetEnabled must check the energy itself; a card that kept
    // the answer of the last frame would light up.
    VJEnergyManager::Energy = 0.f;
    card.SetEnabled(false);
    card.SetEnabled(true);
    EXPECT_FALSE(IsLive(card));
}

TEST_F(SkillsTest, ACastDimsTheCardsThatItLeavesUnpaid) {
    Game().SkillManager->AcquireSkill(Skill(VJChestReward::LightningBolt));
    Game().SkillManager->SetCardsEnabled(true);
    VJSkillCard& lightning = *Game().SkillManager->_skillCards[0];
    BombCard()._fill->SetFillAmount(1.f);
    lightning._fill->SetFillAmount(1.f);
    // Enough for either card but not for both: the bomb takes 2 and leaves 2, which is less than
    // the lightning costs.
    VJEnergyManager::Energy = 4.f;
    RunFrames(2);
    ASSERT_TRUE(IsLive(BombCard()) && IsLive(lightning));

    BombCard()._button->Click();
    EXPECT_FLOAT_EQ(VJEnergyManager::Energy, 2.f);
    // Both cards must go dark within the click itself, as no frame has run since. The bomb is also
    // cooling down again.
    EXPECT_FALSE(IsLive(BombCard()));
    EXPECT_FALSE(IsLive(lightning));
    // A click on a dark card does nothing, so the energy stays at 2.
    BombCard()._button->Click();
    EXPECT_FLOAT_EQ(VJEnergyManager::Energy, 2.f);
}

TEST_F(SkillsTest, ACastByTheTutorialIsNotGuarded) {
    VJEnergyManager::Energy = 0.f;
    BombCard().CastSkill();
    // The direct cast skips the button's check, so the cost of 2 takes the energy from 0 to below
    // zero, and the cooldown starts as usual.
    EXPECT_FLOAT_EQ(VJEnergyManager::Energy, -2.f);
    EXPECT_FLOAT_EQ(BombCard()._fill->FillAmount(), 0.f);
}

TEST_F(SkillsTest, LightningStrikesArchersFirstThenTheHealthiest) {
    VJEnemyBase& weak = Spawn(VJEnemyType::Skeleton);
    VJEnemyBase& strong = Spawn(VJEnemyType::Zombie);
    VJEnemyBase& archer = Spawn(VJEnemyType::SkeletonArcher);
    Game().SkillManager->CastSkill(Skill(VJChestReward::LightningBolt));
    const float damage = Skill(VJChestReward::LightningBolt).Damage;
    // Two bolts fall on three enemies. The archer takes the first and the zombie, healthier than
    // the skeleton, the second, so the skeleton stays whole.
    EXPECT_FLOAT_EQ(weak.CurrentHealth, weak.MaxHealth);
    EXPECT_FLOAT_EQ(strong.CurrentHealth, strong.MaxHealth - damage);
    // The bolt may kill the archer, and then its remaining health is not compared.
    EXPECT_TRUE(archer.IsDead() || archer.CurrentHealth == archer.MaxHealth - damage);
}

TEST_F(SkillsTest, LightningWithoutATargetStillCostsItsEnergy) {
    VJEnergyManager::Energy = 5.f;
    Game().SkillManager->CastSkill(Skill(VJChestReward::LightningBolt));
    EXPECT_FLOAT_EQ(VJEnergyManager::Energy, 5.f - float(Skill(VJChestReward::LightningBolt).EnergyCost));
}

TEST_F(SkillsTest, TheBombLandsAtTheEnemiesDepth) {
    VJEnemyBase& enemy = Spawn();
    enemy.Dispose();
    // Where the bomb ends its roll, in the lane where the enemy walks.
    Vec3 lane = enemy.Object().Position();
    // Only x changes. The height and depth stay those of the spawn point, so a bomb that landed at
    // another depth would miss.
    lane.x = Hero().BombTarget->Position().x + 2.5f;
    enemy.Object().SetPosition(lane);
    Game().SkillManager->CastSkill(VJSkillTable::Get().DefaultSkill);
    RunSeconds(2.f);
    EXPECT_LT(enemy.CurrentHealth, enemy.MaxHealth);
}

TEST_F(SkillsTest, TheBoomerangHitsWhatItMeetsOnTheWayOutAndBack) {
    VJEnemyBase& enemy = Spawn(VJEnemyType::Zombie);
    enemy.Dispose();
    // A knockback from the first hit could push the enemy off the boomerang's path before it
    // returns.
    enemy.KnockbackDistance = 0.f;
    enemy.Object().SetPosition(Hero().Torso->Position() + Vec3(4.f, -0.8f, 0.f));
    const VJSkillConfig& boomerang = Skill(VJChestReward::Boomerang);
    Game().SkillManager->CastSkill(boomerang);
    RunSeconds(2.f);
    // Exactly two hits, one each way: a repeated hit during one pass would fail this as well.
    EXPECT_FLOAT_EQ(enemy.CurrentHealth, enemy.MaxHealth - 2.f * boomerang.Damage);
}

TEST_F(SkillsTest, BloodlustEndsWithItsStageIfItsTimerCannot) {
    Game().SkillManager->CastSkill(Skill(VJChestReward::Bloodlust));
    EXPECT_TRUE(C::BloodlustActive);
    VJGameManager::HasRunStarted = true;
    // The flag is static and survives the load, while the load comes long before the timer could
    // clear it, so the new stage has to.
    Scenes::Load(VJGameManager::ScenePath);
    RunFrames(2);
    EXPECT_FALSE(C::BloodlustActive);
}

TEST_F(SkillsTest, TheFirstBloodlustTimerEndsAnOverlappingOne) {
    Game().SkillManager->CastSkill(Skill(VJChestReward::Bloodlust));
    RunSeconds(1.f);
    Game().SkillManager->CastSkill(Skill(VJChestReward::Bloodlust));
    // Counted from the first cast this is the duration plus 0.1 seconds, and from the second the
    // duration minus 0.9. The second cast therefore does not prolong the effect.
    RunSeconds(C::BloodlustBaseDuration - 0.9f);
    EXPECT_FALSE(C::BloodlustActive);
}

TEST_F(SkillsTest, SkillsWonInARunKeepTheirCardsAcrossStagesAndTheCheapestComesFirst) {
    Game().SkillManager->AcquireSkill(Skill(VJChestReward::Shockwave));
    Game().SkillManager->AcquireSkill(Skill(VJChestReward::LightningBolt));
    VJGameManager::HasRunStarted = true;
    Scenes::Load(VJGameManager::ScenePath);
    RunFrames(2);
    const auto& cards = Game().SkillManager->_skillCards;
    ASSERT_EQ(VJSkillManager::PlayerSkills->Count(), 2);
    EXPECT_EQ(cards[0]->SkillConfig->SkillName, VJChestReward::Shockwave);
    EXPECT_EQ(cards[1]->SkillConfig->SkillName, VJChestReward::LightningBolt);
    // The list keeps the order in which the skills were won, while the sibling index, which
    // decides the place on screen, puts the cheaper lightning first.
    EXPECT_LT(cards[1]->Object().SiblingIndex(), cards[0]->Object().SiblingIndex());
    // The third slot holds no skill and reports a marker cost instead.
    EXPECT_EQ(cards[2]->EnergyCost(), VJSkillCard::UnaffordableCost);
}

} // namespace
} // namespace VJ
