/*
 * Spawns enemy tanks on the battlefield, runs simulated time and compares what the castle and
 * dummy soldiers have lost with the configured damage. Tests write their numbers into the config
 * rows before they spawn a tank, then place dummies at distances worked out from the gun and the
 * range. Time windows are set closely around the expected shots, so a change to attack timing
 * shows up here as a wrong number of hits.
 */
#include "games/kitbag/config/BattlefieldConfig.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/units/FieldTest.h"
#include "games/kitbag/units/tanks/QXTankBoss.h"

namespace Kitbag {
namespace {

class TankTest : public FieldTest {
protected:
    // The tank is moved after spawning and then made kinematic, so that collisions do not push it
    // off the spot the distances are measured from.
    static Ref<QXSoldier> Parked(QXPlaceableName type, int level, Vec2 position) {
        const auto tank = Spawn({Enemy, type, level});
        tank->Object().SetPosition(Vec3(position, 0.f));
        tank->Rigidbody->SetKinematic(true);
        return tank;
    }
};

TEST_F(TankTest, HealthIsTheTablesInEveryWorldAndBothTalentsAddUp) {
    const float bonus = Unlock(QXTalentType::DamageIncrease) + Unlock(QXTalentType::DamageToBossIncrease);
    // Were the world's multiplier applied to tanks, health would start at 15000 and not at the
    // table's 5000.
    World().EnemyHealthMultiplier = 3.f;
    Row(Tank, 2).SoldierBonusHealth = 5000.f;
    const auto tank = Spawn({Enemy, Tank, 2});
    tank->TakeDamage(100.f, M4);

    EXPECT_NEAR(tank->CurrentHealth(), 5000.f - 100.f * (1.f + bonus), 0.01f);
    EXPECT_TRUE(tank->HealthBar().IsActive());
    tank->TakeDamage(Plenty, M4);
    EXPECT_FALSE(tank->HealthBar().IsActive());
    EXPECT_EQ(Prefs::GetInt("M4-KillCount", 0), 1);
}

TEST_F(TankTest, OutOfRangeItShellsTheGroundOnceAndRollsOn) {
    Row(Tank).Range = 8.f;
    // The shell lands at x = 25 - 4.4 - 8 = 12.6. One dummy stands 3.4 from there, at 9.2, and
    // must be hit; the other stands 3.6 away, at 16.2, and must not.
    const auto tank = Parked(Tank, 0, {25, 40});
    // The gun's mouth is 4.4 ahead of the tank.
    const auto near = Dummy(Player, {25.f - 4.4f - 8.f - 3.4f, 40}),
               far = Dummy(Player, {25.f - 4.4f - 8.f + 3.6f, 40});
    RunSeconds(3.4f);
    EXPECT_EQ(tank->CurrentStateID(), State::TankAttack);
    RunSeconds(0.2f);

    EXPECT_EQ(tank->CurrentStateID(), State::TankWalk);
    EXPECT_EQ(Lost(*near), tank->Damage());
    EXPECT_EQ(Lost(*far), 0.f);
}

TEST_F(TankTest, ItRollsUpToTheCastleAndShellsItUntilStopped) {
    Row(Tank).Damage = 10.f;
    const auto tank = Spawn({Enemy, Tank, 0});
    ASSERT_TRUE(RunUntil([] { return Lost(PlayerCastle()) > 0.f; }));
    // The guard arrives after the first shell of 10 has landed, so the two further shells bring
    // the castle to 30 but the guard only to 20.
    const auto guard = Dummy(Player, PlayerCastle().AttackPoint());
    RunSeconds(4.1f);
    EXPECT_EQ(Lost(PlayerCastle()), 30.f);
    EXPECT_EQ(Lost(*guard), 20.f);

    tank->SetTransition(State::Idle);
    RunSeconds(5.f);
    EXPECT_EQ(Lost(PlayerCastle()), 30.f);
}

TEST_F(TankTest, CloseRangeWeaponsHurtThePlayerAndOnlyTheBladeOutlivesItsTank) {
    const BattlefieldConfig& table = BattlefieldConfig::Get();
    const struct {
        QXPlaceableName Type;
        // Ticks is the number of hits that fall within the 1.3 seconds the victim stands there.
        float Damage, Ticks;
    } cases[] = {{TankWithFlameThrower, table.FlameThrowerDamages[3], 4},
                 {TankWithShocker, table.ShockerDamages[3], 2},
                 {TankWithBlade, table.BladeDamages[3], 2}};
    for (const auto& test : cases) {
        SCOPED_TRACE(NameOf(test.Type));
        const auto tank = Parked(test.Type, 3, {25, 40});
        RunFrames(3);
        const auto victim = Dummy(Player, {19.8f, 40}), comrade = Dummy(Enemy, {20.8f, 41.8f});
        RunSeconds(1.3f);
        const float lost = Lost(*victim);
        EXPECT_EQ(lost, test.Damage * test.Ticks);
        EXPECT_EQ(Lost(*comrade), 0.f);

        tank->SetTransition(State::Dead);
        RunSeconds(1.f);
        // Compares two truths: the loss must keep growing after the blade's tank has died and must
        // have stopped for the other two.
        EXPECT_EQ(Lost(*victim) > lost, test.Type == TankWithBlade);
        // The next case uses the same positions, so both dummies are put out of the way first.
        victim->SetTransition(State::Dead);
        comrade->SetTransition(State::Dead);
    }
}

TEST_F(TankTest, ALevelWithoutAGunIsLoggedAndStillFires) {
    Row(Tank).Range = 40.f;
    Parked(Tank, 0, {20, 40}).As<QXTankBoss>()->gunTransformsByLevel.clear();
    RunSeconds(2.1f);

    EXPECT_TRUE(TakeError("[Tank] Gun transform not found for level 0"));
    EXPECT_GT(Lost(PlayerCastle()), 0.f);
}

} // namespace
} // namespace Kitbag
