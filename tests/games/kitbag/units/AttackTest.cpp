/*
 * Checks when attacks land, whom they hurt and what they leave behind. A test places an attacker
 * and a motionless target on the empty field, lets time run and reads the health lost. Attacker
 * rewrites the weapon's shared table row, so the expected numbers don't depend on the game's
 * balance. Loops over weapons mostly end with ClearField, since a survivor would become a target
 * or an attacker in the next round.
 */
#include "games/kitbag/units/FieldTest.h"

namespace Kitbag {
namespace {

class AttackTest : public FieldTest {
protected:
    /// It hits for 10, from anywhere, and then reloads for long.
    static Ref<QXSoldier> Attacker(QXTeam team, QXPlaceableName weapon, Vec2 feet) {
        // These rows are of level 0, the level at which Place hands out the weapon.
        Row(weapon).Damage = 10.f;
        Row(weapon).Range = 30.f;
        Row(weapon).ReloadTime = 2.f;
        return Place(team, weapon, feet);
    }

    // The loop ends only because a transition to Dead takes the soldier off the living list at
    // once. The second that follows gives the fallen and their effects time to go.
    void ClearField() {
        for (const QXTeam team : {Player, Enemy})
            while (!Alive(team).empty())
                Alive(team).back()->SetTransition(State::Dead);
        RunSeconds(1.f);
    }
};

TEST_F(AttackTest, EachStateHitsOnceOnTimeWithItsTalent) {
    const float melee = Unlock(QXTalentType::MeleeWeaponDamageIncrease);
    Unlock(QXTalentType::RangedWeaponDamageIncrease);
    // Unlock sets level 2; level 5 here lets the ranged bonus differ from the melee one, so that a
    // mix-up would show.
    Prefs::SetInt("RangedWeaponDamageIncrease-Level", 5);
    const float ranged = Combat::TalentBonus(QXTalentType::RangedWeaponDamageIncrease);
    const struct {
        QXPlaceableName Weapon;
        State Attack;
        float HitTime, NextAttackTime, Bonus;
    } cases[] = {
        {Knife, State::MeleeAttack, 0.22f, 2.22f, melee}, {Shield, State::ShieldAttack, 0.1f, 2.f, melee},
        {M4, State::RangedAttack, 0.1f, 2.f, ranged},     {Grenade, State::ThrowAttack, 0.75f, 2.f, ranged},
        {RPG, State::LauncherAttack, 0.6f, 2.f, ranged},  {Shuriken, State::ProjectileThrowAttack, 0.26f, 2.f, ranged},
    };
    // Times count from the moment the attack state begins. The knife reloads from its hit, so its
    // next attack starts at 0.22 + 2 = 2.22 s and lands at 2.44 s; the others reload from the
    // start, so the shield's second hit comes at 2.1 s.
    for (const auto& test : cases) {
        for (const QXTeam team : {Player, Enemy}) {
            SCOPED_TRACE(NameOf(team) + " " + NameOf(test.Weapon));
            const auto attacker = Attacker(team, test.Weapon, {20, 40});
            // The target stands 3 units ahead on the side the attacker faces: at x = 23 for a
            // heading of 1, at 17 for -1.
            const auto target = Dummy(team == Player ? Enemy : Player, {20.f + 3.f * attacker->Heading(), 40});
            ASSERT_TRUE(RunUntil([&] { return attacker->CurrentStateID() == test.Attack; }, 0.1f));
            const float start = Time::Now();

            ASSERT_TRUE(RunUntil([&] { return Lost(*target) > 0.f; }, 2.f));
            EXPECT_NEAR(Time::Now() - start, test.HitTime, 0.06f);
            const float lost = Lost(*target);
            // Only the player's side profits from talents; an enemy's hit stays at 10.
            EXPECT_NEAR(lost, 10.f * (team == Player ? 1.f + test.Bonus : 1.f), 0.01f);
            ASSERT_TRUE(RunUntil([&] { return Lost(*target) > lost; }, 3.f));
            EXPECT_NEAR(Time::Now() - start, test.NextAttackTime + test.HitTime, 0.09f);
            // Leaving the attack must bring the weapon back into view, also when it has just been
            // thrown.
            attacker->SetTransition(State::Idle);
            EXPECT_TRUE(attacker->Weapon().IsActive());
            ClearField();
        }
    }
}

TEST_F(AttackTest, EveryWeaponReachesATanksNose) {
    for (const QXPlaceableName weapon : NamesWhere(IsWeaponName)) {
        const auto tank = Spawn({Enemy, Tank, 7});
        // An idle tank holds its place, so the attacker must cover the 7 units between them with
        // its own reach and walk.
        tank->SetTransition(State::Idle);
        tank->Object().SetPosition({20, 40, 0});
        Place(Player, weapon, {13, 40});
        EXPECT_TRUE(RunUntil([&] { return Lost(*tank) > 0.f; }, 5.f)) << NameOf(weapon);
        ClearField();
    }
}

TEST_F(AttackTest, EveryMeleeWeaponStrikesAShooterRatherThanShovingItAway) {
    for (const QXPlaceableName weapon : NamesWhere(IsMeleeWeapon)) {
        // Unlike a Dummy, this shooter is free to move, so an attacker that only pushed it along
        // would run out of time.
        const auto shooter = Place(Enemy, Grenade, {13, 40});
        Place(Player, weapon, {10, 40});
        EXPECT_TRUE(RunUntil([&] { return Lost(*shooter) > 0.f; }, 1.3f)) << NameOf(weapon);
        ClearField();
    }
}

TEST_F(AttackTest, AnAttackWithoutALiveTargetGoesBackToWalking) {
    for (const QXPlaceableName weapon : {Knife, Shield, M4, Grenade, RPG, Shuriken}) {
        const auto soldier = Place(Player, weapon, {8, 40});
        // No enemy is on the field, so the state is entered by force. Earlier soldiers may stay,
        // as they are on the same side.
        soldier->SetTransition(soldier->AttackState().GetStateID());
        RunFrames();
        EXPECT_EQ(soldier->CurrentStateID(), State::Walk) << NameOf(weapon);
    }
}

TEST_F(AttackTest, OnlyWhatIsAlreadyInTheAirOutlivesTheAttacker) {
    const struct {
        QXPlaceableName Weapon;
        float DeathTime, Damage;
    } cases[] = {{Knife, 0.15f, 0}, {Shield, 0.05f, 0},   {M4, 0.05f, 0},       {RPG, 0.05f, 0},
                 {RPG, 0.2f, 10},   {Grenade, 0.05f, 10}, {Shuriken, 0.05f, 10}};
    for (const auto& test : cases) {
        const auto target = Dummy(Enemy, {20, 40}), attacker = Attacker(Player, test.Weapon, {12, 40});
        // Each time falls before or after the release. The knife would hit at 0.22 s, so death at
        // 0.15 s cancels it; the RPG has not fired at 0.05 s but has at 0.2 s, and its missile
        // flies on.
        RunSeconds(test.DeathTime);
        attacker->SetTransition(State::Dead);
        RunSeconds(2.5f);
        EXPECT_EQ(Lost(*target), test.Damage) << NameOf(test.Weapon);
        ClearField();
    }
}

TEST_F(AttackTest, ABlastHurtsWithinItsRadiusAndAnEnemysReachesTheCastle) {
    Dummy(Enemy, {20, 40});
    // The grenade goes for the first dummy, the nearest. These two stand 3.4 and 3.6 units from
    // it, which puts the edge of the blast between them.
    const auto inside = Dummy(Enemy, {23.4f, 40}), outside = Dummy(Enemy, {20, 43.6f});
    Attacker(Player, Grenade, {10, 40});
    RunSeconds(1.f);
    EXPECT_EQ(Lost(*inside), 10.f);
    EXPECT_EQ(Lost(*outside), 0.f);
    ClearField();

    // The dummy is about 2.2 units from the castle's attack point, so a blast on it takes in the
    // castle as well.
    Dummy(Player, Vec2(PlayerCastle().AttackPoint()) + Vec2(2.f, -1.f));
    Attacker(Enemy, Grenade, {20, 38});
    RunSeconds(1.f);
    EXPECT_EQ(Lost(PlayerCastle()), 10.f);
}

TEST_F(AttackTest, OverlappingFlightsEachLandAndAreCleanedUp) {
    for (const QXPlaceableName weapon : {Grenade, RPG, Shuriken}) {
        const auto target = Dummy(Enemy, {22, 40}), attacker = Attacker(Player, weapon, {10, 40});
        // This must follow Attacker, which sets the reload to 2 s. Attacks then start at about 0,
        // 0.2 and 0.4 s, and Idle cuts off a fourth: 3 * 10 = 30.
        Row(weapon).ReloadTime = 0.2f;
        RunSeconds(0.6f);
        attacker->SetTransition(State::Idle);
        RunSeconds(2.f);

        // No talent is unlocked, so the loss is exact.
        EXPECT_EQ(Lost(*target), 30.f) << NameOf(weapon);
        for (const char* name : {"ThrownWeapon", "Missile", "Explosion"})
            EXPECT_FALSE(Scenes::Root().Find(name) || target->Object().Find(name)) << NameOf(weapon) << " " << name;
        ClearField();
    }
}

} // namespace
} // namespace Kitbag
