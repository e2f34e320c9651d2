/*
 * Plays whole matches between two heroes and checks how arriving items turn into hits, how a death
 * ends the match and what is stored afterwards. Tests steer a match by raising the goal event, by
 * hurting a hero directly or by letting time run. Hero configs and stored upgrades are changed
 * before StartMatch, since the match takes its starting state from them. Results are read from the
 * heroes, from static members such as the gold purse and road bonuses, and from the store.
 */
#include "engine/animation/Animator.h"
#include "framework/resources/GlobalInventory.h"
#include "games/road_duel/MatchFixture.h"
#include "games/road_duel/collectibles/RQCollectibleBase.h"
#include "games/road_duel/menu/RQMainMenu.h"
#include "games/road_duel/roads/RQGoalReaction.h"
#include "games/road_duel/towers/RQGoldTower.h"

namespace RQ {
namespace {

class DuelHeroTest : public MatchFixture {};

TEST_F(DuelHeroTest, ArrivingItemsGatherIntoOneHitOnTheOtherHero) {
    StartMatch();
    RQHero& player = HeroOf(RQTeam::Player);
    RQHero& enemy = HeroOf(RQTeam::Enemy);
    // All three arrivals are raised before a frame runs, so the player's two items add up before
    // the swing begins.
    RQGoalReaction::OnGoalReached.Raise(RQTeam::Player);
    RQGoalReaction::OnGoalReached.Raise(RQTeam::Player);
    RQGoalReaction::OnGoalReached.Raise(RQTeam::Enemy);
    const float gathered = player.NextAttackDamage();
    const float enemyGathered = enemy.NextAttackDamage();
    // Each item adds a random amount between the configured minimum and maximum, so two items lie
    // between twice the one and twice the other.
    EXPECT_GE(gathered, 2.f * player.Config()->AttackDamagePerItemMin);
    EXPECT_LE(gathered, 2.f * player.Config()->AttackDamagePerItemMax);
    EXPECT_EQ(player.GetAnimator()->CurrentState(), "Idle");
    RunFrames(2);
    EXPECT_EQ(player.GetAnimator()->CurrentState(), "Attack") << "an arrival starts the attack";
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(enemy.Health(), enemy.Config()->MaxHealth - gathered) << "the swing's hit deals all of it";
    // The hit spends the gathered sum; left in place, it would be dealt again with the next swing.
    EXPECT_EQ(player.NextAttackDamage(), 0.f);
    EXPECT_GT(enemyGathered, 0.f) << "the enemy's own item is the enemy's";
    EXPECT_FLOAT_EQ(player.Health(), player.Config()->MaxHealth - enemyGathered);
}

TEST_F(DuelHeroTest, AHitShowsItsDamageTruncatedAndMarksTheHeavyOnes) {
    struct Case {
        float damage;
        const char* text;
    };
    // The mark depends on the damage before truncation: 45 stays plain while 45.5 becomes "45!",
    // although both show the same number.
    for (const Case& c : {Case{0.f, "0"}, Case{0.5f, "0"}, Case{45.f, "45"}, Case{45.5f, "45!"}, Case{60.9f, "60!"}})
        EXPECT_EQ(RQHero::DamageText(c.damage), c.text) << c.damage;
}

TEST_F(DuelHeroTest, OnlyThePlayersHeroGetsItsStoredHealthUpgrade) {
    Store::SetInt("MedievalHealthUpgrade", 30);
    // The enemy's upgrade is stored as well, so its unchanged health shows that the value is
    // ignored and not merely absent.
    Store::SetInt("OrcHealthUpgrade", 30);
    StartMatch();
    EXPECT_EQ(HeroOf(RQTeam::Player).Health(), _level->PlayerHeroConfig->MaxHealth + 30.f);
    EXPECT_EQ(HeroOf(RQTeam::Enemy).Health(), _level->IntendedEnemyHeroConfig->MaxHealth);
}

TEST_F(DuelHeroTest, OnlyTheFirstDeathCountsAndBothHeroesStopListening) {
    StartMatch();
    RQHero& player = HeroOf(RQTeam::Player);
    RQHero& enemy = HeroOf(RQTeam::Enemy);
    enemy.TakeDamage(enemy.Health() - 0.5f);
    EXPECT_FALSE(enemy.IsDead()) << "half a point of health is still alive";
    // Brings health to exactly zero, which is death. The further hit on the dead hero and the
    // player's own death after it must change neither counter.
    enemy.TakeDamage(0.5f);
    enemy.TakeDamage(10.f);
    player.DebugDie();
    EXPECT_TRUE(player.IsDead());
    EXPECT_EQ(Store::GetInt(RQGameManager::WonAmountKey), 1);
    EXPECT_EQ(Store::GetInt(RQGameManager::LostAmountKey), 0);
    RQGoalReaction::OnGoalReached.Raise(RQTeam::Player);
    RQGoalReaction::OnGoalReached.Raise(RQTeam::Enemy);
    EXPECT_EQ(player.NextAttackDamage(), 0.f) << "the survivor collects nothing more";
    EXPECT_EQ(enemy.NextAttackDamage(), 0.f);
    // The death animation is reached only once frames have run, unlike the counters above.
    RunFrames(2);
    EXPECT_EQ(enemy.GetAnimator()->CurrentState(), "Dead");
}

TEST_F(DuelHeroTest, TheEndPaysTheLevelsTokensIntoTheStoredWalletAndAdvancesTheLevel) {
    // A match opened without the menu keeps its tokens all the same.
    StartMatch();
    HeroOf(RQTeam::Enemy).DebugDie();
    EXPECT_EQ(Drune::GlobalInventory::Instance()->GetCurrentUpgradeTokenAmount(), 10);
    // Compares the stored text exactly, so renaming a member or changing the layout of the saved
    // wallet fails here.
    EXPECT_EQ(Store::GetString("GlobalInventory:AllResources"), R"([{"ResourceConfigID":"UpgradeToken","Amount":10}])");
    EXPECT_EQ(Store::GetInt(RQMainMenu::LevelIDKey), 1);
    StartMatch();
    HeroOf(RQTeam::Player).DebugDie();
    // The win paid 10 and the loss adds 3 to the same wallet; the level number goes up after
    // either result.
    EXPECT_EQ(Drune::GlobalInventory::Instance()->GetCurrentUpgradeTokenAmount(), 13) << "a loss pays too";
    EXPECT_EQ(Store::GetInt(RQMainMenu::LevelIDKey), 2);
}

TEST_F(DuelHeroTest, APirateBeginsWithTwoFreeGoldTowersBesideItsRoad) {
    _level->PlayerHeroConfig = Hero("Pirate");
    StartMatch();
    std::vector<Vec2i> towers;
    // Walks the cells in grid order, so the list of towers comes out in that order and can be
    // compared as a whole.
    for (const Ref<RQCell>& cell : Match().CurrentGrid->Cells)
        if (cell->Data->Type == RQCellType::Tower) {
            towers.emplace_back(cell->Data->CoordX, cell->Data->CoordZ);
            EXPECT_EQ(cell->Object().GetInChildren<RQGoldTower>()->Team(), RQTeam::Player);
        }
    // The slots of column 1 touch three road cells, rows 1 to 6; the first two in grid order win the tie.
    EXPECT_EQ(towers, (std::vector<Vec2i>{{1, 1}, {1, 2}}));
    EXPECT_EQ(RQGoldManager::PlayerGold, 10) << "the towers are free";
    EXPECT_EQ(Match().GoldManager->GetTowerCost(RQTowerType::Gold, RQTeam::Player), 12) << "and raise no price";
}

TEST_F(DuelHeroTest, ASteampunkPlayerBeginsWithOnePowerUpOfEachKind) {
    _level->PlayerHeroConfig = Hero("Steampunk");
    StartMatch();
    const auto dropped = PowerUps().Object().GetAllInChildren<RQCollectibleBase>();
    // Stops the test here if the count is wrong, because the lines below index the list.
    ASSERT_EQ(dropped.size(), 3u);
    // The cast gives null for another type, so these three lines also fix the order in which the
    // power-ups are dropped.
    EXPECT_TRUE(dynamic_cast<RQCoinCollectible*>(dropped[0]));
    EXPECT_TRUE(dynamic_cast<RQSpeedUpCollectible*>(dropped[1]));
    EXPECT_TRUE(dynamic_cast<RQFreezeCollectible*>(dropped[2]));
}

TEST_F(DuelHeroTest, ASteampunkOpponentFreezesThePlayerAndThenSpeedsItself) {
    _level->IntendedEnemyHeroConfig = Hero("Steampunk");
    StartMatch();
    RunSeconds(3.9f);
    // A freeze bonus of 1 leaves the player's road at full speed. The freeze has to come between
    // 3.9 and 6.1 seconds, and the speed-up must be in force at 9.1.
    EXPECT_EQ(RQRoadBonuses::PlayerCurrentFreezeBonus, 1.f);
    RunSeconds(2.2f);
    EXPECT_LT(RQRoadBonuses::PlayerCurrentFreezeBonus, 1.f);
    RunSeconds(3.f);
    EXPECT_GT(RQRoadBonuses::EnemyCurrentSpeedUpBonus, 1.f);
}

TEST_F(DuelHeroTest, AMatchPlaysOnItsOwnUntilAHeroFalls) {
    // The loop copies shared pointers, not configs, so the writes reach the heroes the match will
    // use.
    for (const auto& hero : {_level->PlayerHeroConfig, _level->IntendedEnemyHeroConfig}) {
        hero->ItemSpawnInterval = 0.5f;
        hero->MaxHealth = 40.f;
    }
    // The player spawns an item every 0.5 seconds against the enemy's 0.8, which is 8 items to 5
    // in four seconds, so the player is expected to win.
    _level->IntendedEnemyHeroConfig->ItemSpawnInterval = 0.8f;
    StartMatch();
    ASSERT_TRUE(RunUntil([] { return HeroOf(RQTeam::Enemy).IsDead() || HeroOf(RQTeam::Player).IsDead(); }, 120.f));
    EXPECT_TRUE(HeroOf(RQTeam::Enemy).IsDead()) << "the faster road wins";
    EXPECT_EQ(Store::GetInt(RQGameManager::WonAmountKey), 1);
    EXPECT_EQ(Store::GetInt(RQGameManager::LostAmountKey), 0);
    const float survivor = HeroOf(RQTeam::Player).Health();
    // Items may still be on the roads when the match ends; the survivor's health must not move in
    // these five seconds.
    RunSeconds(5.f);
    EXPECT_EQ(HeroOf(RQTeam::Player).Health(), survivor) << "after the end nothing strikes";
}

} // namespace
} // namespace RQ
