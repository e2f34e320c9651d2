/*
 * Lets the player's soldiers march from their spawn point against single enemies and checks that
 * each enemy falls left of the window's edge, where the player can see it.
 */
#include "games/kitbag/units/FieldTest.h"

namespace Kitbag {
namespace {

/// Of the narrowest window.
constexpr float RightEdge = 27.2f;

class FrontLineTest : public FieldTest {
protected:
    static void SpawnArmy(QXPlaceableName weapon, int count) {
        for (int i = 0; i < count; ++i) {
            // Level 3 and ample health keep the army winning, so the tests measure only where the
            // fight takes place.
            const auto soldier = Spawn({Player, Soldier, 3, weapon, 3});
            soldier->SetMaxHealth(Plenty);
            soldier->SetCurrentHealth(Plenty);
        }
    }

    /// Returns the x at which it fell.
    float FightOff(const QXSoldierSpawnData& enemyData) {
        const auto enemy = Spawn(enemyData);
        EXPECT_TRUE(RunUntil([&] { return enemy->IsDead(); }, 15.f));
        // Read as soon as the enemy is dead, while its object still exists.
        return enemy->AttackPoint().x;
    }
};

TEST_F(FrontLineTest, AWinningArmyMeetsEverySquadInView) {
    SpawnArmy(Knife, 6);
    SpawnArmy(M4, 6);
    RunSeconds(10.f);
    for (const QXPlaceableName weapon : {Knife, Pistol, Sniper, Sniper, Knife}) {
        EXPECT_LT(FightOff({Enemy, Soldier, 0, weapon, 0}), RightEdge) << NameOf(weapon);
        // Gives the army time to move on before the next enemy comes.
        RunSeconds(3.f);
    }
}

TEST_F(FrontLineTest, TheShortestWeaponsReachAShooterWhoNeverComesCloser) {
    // With this range the sniper can shoot from afar and has no need to approach.
    Row(Sniper).Range = 60.f;
    for (const QXPlaceableName weapon : {Shield, Buckler, Knife}) {
        SpawnArmy(weapon, 1);
        EXPECT_LT(FightOff({Enemy, Soldier, 0, Sniper, 0}), RightEdge) << NameOf(weapon);
        // The front soldier is the only one alive; without this the next weapon would not fight
        // alone.
        Alive(Player).front()->SetTransition(State::Dead);
    }
}

} // namespace
} // namespace Kitbag
