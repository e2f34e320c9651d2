/*
 * Spawns power-ups and applies their effects in the real match scene, then reads the purse, the
 * road bonuses and the flags that say whether a road moves. These values are static and belong to
 * a team, not to a power-up, so a test can read them after the power-up is gone. The fixture's
 * long spawn interval keeps other drops out of the way.
 */
#include "games/road_duel/MatchFixture.h"
#include "games/road_duel/collectibles/RQCollectibleBase.h"

#include <set>

namespace RQ {
namespace {

class PowerUpTest : public MatchFixture {};

TEST_F(PowerUpTest, AWeightedPickGivesMostlyCoinsAndLeavesTheRestToFreezes) {
    StartMatch();
    struct Case {
        float pick;
        int kind;
    };
    // A pick on a boundary belongs to the next kind, so 0.7 gives kind 1 and 0.9 gives kind 2. The
    // top value 1 must still give the last kind and not run past it.
    for (const Case& c : {Case{0.f, 0}, Case{0.69f, 0}, Case{0.7f, 1}, Case{0.89f, 1}, Case{0.9f, 2}, Case{1.f, 2}})
        EXPECT_EQ(PowerUps().KindFor(c.pick), c.kind) << c.pick;
}

TEST_F(PowerUpTest, ACoinGivesThreeOrFourGoldAndIsGone) {
    StartMatch();
    std::set<int> gains;
    // The amount is random, so many coins are drawn to see both values.
    for (int i = 0; i < 40; ++i) {
        const int before = RQGoldManager::PlayerGold;
        RQCollectibleBase& coin = PowerUps().SpawnCollectible(RQCollectibleManager::CoinIndex, 2, 3);
        // The gain is read after both taps, so a second payment would show up in the set as 6 or
        // more.
        coin.OnPointerDown({.Button = Input::PointerButton::Left});
        coin.OnPointerDown({.Button = Input::PointerButton::Left});
        gains.insert(RQGoldManager::PlayerGold - before);
        RQGoldManager::AddGold(RQTeam::Player, -100);
    }
    EXPECT_EQ(gains, (std::set<int>{3, 4})) << "a second tap takes nothing more";
    // A collected coin stays for a moment before it is removed.
    RunSeconds(0.3f);
    EXPECT_TRUE(PowerUps().Object().GetAllInChildren<RQCollectibleBase>().empty());
}

TEST_F(PowerUpTest, PowerUpsFallBesideTheGoalsAndBelowTheTopRowsAndRestOverWhatIsThere) {
    StartMatch();
    for (int i = 0; i < 60; ++i) {
        RQCollectibleBase& powerUp = PowerUps().SpawnCollectible();
        RunSeconds(0.f);
        const Vec3 at = powerUp.Object().Position();
        const RQCell* below = nullptr;
        // A power-up starts 50 further along z than the cell it falls to, so that cell is looked
        // up at z - 50 with the same x.
        for (const Ref<RQCell>& cell : Match().CurrentGrid->Cells)
            if (std::abs(cell->Object().Position().x - at.x) < 0.1f &&
                std::abs(cell->Object().Position().z - (at.z - 50.f)) < 0.1f)
                below = cell.Get();
        ASSERT_NE(below, nullptr);
        EXPECT_NE(below->Data->Type, RQCellType::Goal);
        // The board has 12 rows, so rows 9 to 11 get no drops.
        EXPECT_LT(below->Data->CoordZ, 9);
    }
    RQCell& slot = CellAt(2, 2);
    slot.Data->Type = RQCellType::Tower;
    // The resting height depends on the cell's type: 8.5 over a tower, 3.5 over a road and 1.75
    // over a free slot.
    EXPECT_EQ(RQCollectibleBase::RestingPoint(slot).y, 8.5f);
    EXPECT_EQ(RQCollectibleBase::RestingPoint(CellAt(0, 1)).y, 3.5f);
    EXPECT_EQ(RQCollectibleBase::RestingPoint(CellAt(3, 3)).y, 1.75f);
}

TEST_F(PowerUpTest, ASecondFreezeRestartsTheFullFreezeOfThatRoad) {
    StartMatch();
    PowerUps().ApplyFreeze(RQTeam::Enemy);
    EXPECT_FALSE(RQConveyorManager::EnemyConveyorActive);
    EXPECT_FLOAT_EQ(RQRoadBonuses::EnemyCurrentFreezeBonus, 0.1f);
    EXPECT_TRUE(RQConveyorManager::PlayerConveyorActive);
    // The first freeze would end at 3 s and the second, begun at 2 s, ends at 5 s. The check at
    // 4.5 s fails if the first one's end still thaws the road; the one at 5.2 s fails if the two
    // add up.
    RunSeconds(2.f);
    PowerUps().ApplyFreeze(RQTeam::Enemy);
    RunSeconds(2.5f);
    EXPECT_FALSE(RQConveyorManager::EnemyConveyorActive) << "the later freeze runs its own 3 s";
    RunSeconds(0.7f);
    EXPECT_TRUE(RQConveyorManager::EnemyConveyorActive);
    EXPECT_EQ(RQRoadBonuses::EnemyCurrentFreezeBonus, 1.f);
}

TEST_F(PowerUpTest, TappedPowerUpsWorkOnTheirRoadsAndAHerosDeathEndsEveryEffect) {
    StartMatch();
    PowerUps().SpawnCollectible(RQCollectibleManager::SpeedUpIndex, 2, 2).Collect();
    PowerUps().SpawnCollectible(RQCollectibleManager::FreezeIndex, 3, 2).Collect();
    // A collected freeze stops the enemy's road, so the player's road is frozen by a direct call
    // to have both stopped.
    PowerUps().ApplyFreeze(RQTeam::Player);
    EXPECT_EQ(RQRoadBonuses::PlayerCurrentSpeedUpBonus, 5.f);
    EXPECT_EQ(RQRoadBonuses::EnemyCurrentSpeedUpBonus, 1.f);
    EXPECT_FALSE(RQConveyorManager::EnemyConveyorActive);
    HeroOf(RQTeam::Player).DebugDie();
    // No frame runs after the death, so the effects must end within that call and not at their
    // next timer.
    for (float bonus : {RQRoadBonuses::PlayerCurrentSpeedUpBonus, RQRoadBonuses::PlayerCurrentFreezeBonus,
                        RQRoadBonuses::EnemyCurrentFreezeBonus})
        EXPECT_EQ(bonus, 1.f);
    EXPECT_TRUE(RQConveyorManager::EnemyConveyorActive && RQConveyorManager::PlayerConveyorActive);
}

} // namespace
} // namespace RQ
