/*
 * Base fixture for unit tests: it enters a battle, halts its routines and gives tests helpers to
 * place units, change weapon rows and read damage. Spawn puts a unit where the spawner wants it,
 * Place moves it to a given spot, and Dummy also makes it idle and hard to kill.
 */
#pragma once

#include "engine/physics/Body2D.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/BattleTest.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/config/QXTalentConfig.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/units/Combat.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {

/// The battle scene with the battle on but no wave: a test places every unit itself.
class FieldTest : public BattleTest {
protected:
    using enum QXPlaceableName;
    using enum QXTeam;
    using State = QXSoldierState;

    // Serves both as a dummy's health and as the damage that kills it in one hit.
    static constexpr float Plenty = 10000.f;

    FieldTest() {
        EnterBattle();
        // Comes after EnterBattle, so that the routines of the battle just entered are the ones
        // stopped.
        Game().StopAllRoutines();
        Game().SetIsBattleStarted(true);
    }

    // This is the spawner's own list, not a copy: it shrinks as soldiers die and grows as they
    // spawn.
    static QXSoldierSpawner::Soldiers& Alive(QXTeam team) { return Combat::Spawner().AliveSoldiers[team]; }
    static QXCastle& PlayerCastle() { return *Combat::Spawner().PlayerCastle; }
    static float Lost(const IAttackable& unit) { return unit.MaxHealth() - unit.CurrentHealth(); }

    // Writes go straight into the shared table and reach whoever reads that row.
    static QXWeaponData& Row(QXPlaceableName weapon, int level = 0) {
        return const_cast<QXWeaponData&>(Tables::Weapons().GetWeaponData(weapon, level));
    }

    /// Returns the bonus that it gives.
    static float Unlock(QXTalentType talent) {
        Prefs::SetInt(NameOf(talent) + "-Unlocked", 1);
        Prefs::SetInt(NameOf(talent) + "-Level", 2);
        const float bonus = Combat::TalentBonus(talent);
        // With a bonus of 0 the tests would pass even if the talent did nothing.
        EXPECT_GT(bonus, 0.f);
        return bonus;
    }

    static Ref<QXSoldier> Spawn(const QXSoldierSpawnData& data) {
        Combat::Spawner().SpawnSoldier(data);
        // Relies on the spawner adding a newcomer at the end of its team's list.
        return Alive(data.Team).back();
    }

    static Ref<QXSoldier> Place(QXTeam team, QXPlaceableName weapon, Vec2 feet) {
        const Ref<QXSoldier> soldier = Spawn({team, Soldier, 0, weapon, 0});
        soldier->Object().SetPosition(Vec3(feet, 0.f));
        return soldier;
    }

    /// A soldier who stands still and takes a great deal.
    static Ref<QXSoldier> Dummy(QXTeam team, Vec2 feet) {
        const Ref<QXSoldier> dummy = Place(team, Knife, feet);
        dummy->SetTransition(State::Idle);
        dummy->SetMaxHealth(Plenty);
        // Maximum and current health must match, so that Lost starts at 0.
        dummy->SetCurrentHealth(Plenty);
        return dummy;
    }
};

} // namespace Kitbag
