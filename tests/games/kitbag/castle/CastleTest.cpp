/*
 * Tests the equipment of the castle in the real battle scene: its weapons, its income, its health
 * bonuses and its fall. Enter saves an inventory, loads the battle and stops the wave loop. From
 * then on a test starts and stops the fighting itself and places enemies that stand still. Weapons
 * are judged by the health these dummies lose and by the sounds the host has recorded. Expected
 * numbers come from the same tables the game reads, so rebalancing an item does not break the
 * tests.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "games/kitbag/BattleTest.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/castle/QXCastleComponentConfig.h"
#include "games/kitbag/castle/QXCastleComponentManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/equipment/DruneEquipableItemMod.h"
#include "games/kitbag/equipment/DruneEquipableItemModuleState.h"
#include "games/kitbag/equipment/EquipmentTables.h"
#include "games/kitbag/equipment/RarityStats.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {
namespace {

// The castle's health without any equipment.
constexpr float BaseHealth = 2540.f;
constexpr float DummyHealth = 10000.f;

/// The real battle scene, without its wave loop: the tests place their own enemies.
class CastleTest : public BattleTest {
protected:
    void Enter(std::vector<DruneEquipableItemSlotEntry> equipped,
               std::vector<DruneEquipableItemCategoryState> levels = {}) {
        // Saved before the battle is entered, since the castle takes its equipment from the stored
        // inventory on the way in.
        DruneEquipableItemModuleState{levels, {}, equipped}.SaveInventoryState();
        EnterBattle();
        Game().StopAllRoutines();
    }

    static void SetFighting(bool isFighting) { Game().SetIsBattleStarted(isFighting); }
    static QXCastle& Castle() { return *QXCastle::OfBattle(); }
    static const QXCastleComponentConfig& Config() { return EquipmentTables::CastleComponents(); }

    // The base stat from the item's table at a given level. The caller has to apply the limit that
    // the item's rarity sets.
    static float StatAt(std::string_view id, int level) {
        return float(EquipmentTables::Items().GetEquipableItemConfig(id)->BaseStat.Value.GetValueForLevel(level));
    }

    /// Stands still, with its attack point that far from the castle's.
    static QXSoldier& AddDummy(Vec2 offset, QXTeam team = QXTeam::Enemy) {
        QXSoldierSpawner& spawner = *Game().SoldierSpawner;
        spawner.SpawnSoldier({team, QXPlaceableName::Soldier, 0, QXPlaceableName::Knife, 0});
        // The spawner adds the new soldier at the end of its team's list. It is set to idle at
        // once so that it does not walk out of the place it is given.
        QXSoldier& dummy = *spawner.AliveSoldiers[team].back();
        dummy.SetTransition(QXSoldierState::Idle);
        dummy.SetMaxHealth(DummyHealth);
        dummy.SetCurrentHealth(DummyHealth);
        Place(dummy, offset);
        return dummy;
    }

    static void Place(QXSoldier& dummy, Vec2 offset) {
        // Moves by the gap between the two attack points plus the offset. The result does not
        // depend on where the soldier stood before, so a dummy can be placed again in the middle
        // of a test.
        dummy.Object().Translate(Vec3(Vec2(Castle().AttackPoint() - dummy.AttackPoint()) + offset, 0.f));
    }

    static float Wounds(const QXSoldier& dummy) { return DummyHealth - dummy.CurrentHealth(); }
    int Played(std::string_view sound) const {
        // Compares only the end of the clip's name, so the folder can be left out. The count
        // covers all clips the host has recorded, not just the latest.
        return int(std::ranges::count_if(_host.Speakers.Played,
                                         [&](const auto& played) { return played.Clip.Name().ends_with(sound); }));
    }
};

struct WeaponCase {
    const char* Item;
    const char* Sound;
    /// Of two enemies at the gate.
    int Victims;

    // Lets GoogleTest print the item's name for a failed case instead of the raw bytes of the
    // struct.
    friend void PrintTo(const WeaponCase& weapon, std::ostream* out) { *out << weapon.Item; }
};

class CastleWeaponTest : public CastleTest, public testing::WithParamInterface<WeaponCase> {};

TEST_P(CastleWeaponTest, HurtsThoseInReachAtTheCategorysLevelAsFarAsTheRarityAllows) {
    const auto [item, sound, victims] = GetParam();
    Enter({{item, 0}}, {{"turret", 15}, {"lobber", 15}, {"guard", 15}});
    SetFighting(true);
    // The first is slightly nearer than the second, about 2.15 against 2.24, so a weapon with a
    // single victim picks the first. The far one must stay unhurt by all of them.
    QXSoldier &far = AddDummy({22.f, 0.f}), &first = AddDummy({2.f, -0.8f}), &second = AddDummy({2.f, 1.f});
    SetFighting(false);
    // Enemies stand at the gate but no battle is running, so six seconds must pass without a
    // wound.
    RunSeconds(6.f);
    EXPECT_EQ(Wounds(first), 0.f) << "between waves";

    SetFighting(true);
    // Stops at the first wound, so what is measured next is exactly one hit.
    ASSERT_TRUE(RunUntil([&] { return Wounds(first) > 0.f; }, 6.f));
    // The categories are at level 15, but an item of rarity 0 counts only up to level 10.
    const float damage = StatAt(item, 10);
    EXPECT_FLOAT_EQ(Wounds(first), damage);
    EXPECT_FLOAT_EQ(Wounds(second), victims == 2 ? damage : 0.f);
    EXPECT_EQ(Wounds(far), 0.f);
    EXPECT_GT(Played(sound), 0);
}

// The sound has its own column because its name does not always follow the item's: the rapid
// turret plays the minigun's.
INSTANTIATE_TEST_SUITE_P(Each, CastleWeaponTest,
                         testing::Values(WeaponCase{"NormalTurret", "NormalTurretFire", 1},
                                         WeaponCase{"RapidTurret", "MinigunTurretFire", 1},
                                         WeaponCase{"SniperTurret", "SniperTurretFire", 1},
                                         WeaponCase{"ShotgunTurret", "ShotgunTurretFire", 2},
                                         WeaponCase{"BombLauncher", "BombLauncherFire", 2},
                                         WeaponCase{"Mortar", "MortarFire", 2},
                                         WeaponCase{"FlameThrower", "Flamethrower", 2}, WeaponCase{"Saw", "SawHit", 2},
                                         WeaponCase{"Shocker", "Shocker", 2}));

TEST_F(CastleTest, ATurretWithoutATargetLooksAgainSoon) {
    Enter({{"SniperTurret", 0}});
    SetFighting(true);
    // The cooldown runs out while there is nobody to shoot at. The enemy that appears then must be
    // hurt within 0.7 seconds, so looking in vain may not cost a long wait.
    RunSeconds(Config().SniperTurretCooldown + 0.1f);
    QXSoldier& enemy = AddDummy({10.f, 0.f});
    EXPECT_TRUE(RunUntil([&] { return Wounds(enemy) > 0.f; }, 0.7f));
}

TEST_F(CastleTest, ABombLandsWhereItsTargetStood) {
    Enter({{"Mortar", 0}});
    SetFighting(true);
    QXSoldier &target = AddDummy({8.f, 0.f}), &other = AddDummy({20.f, 0.f});
    ASSERT_TRUE(RunUntil([&] { return Played("MortarFire") > 0; }, 4.f));
    // The bomb is already in the air. The target steps aside and the other enemy takes its old
    // place, which tells a bomb aimed at a point from one that follows its target.
    Place(target, {2.f, 6.f});
    Place(other, {8.f, 0.f});
    RunSeconds(1.1f);
    EXPECT_EQ(Wounds(target), 0.f);
    EXPECT_GT(Wounds(other), 0.f);
}

TEST_F(CastleTest, TheGeneratorsPayWhileAWaveRunsAndTheCountersFollow) {
    Enter({{"CoinGenerator", 0}, {"GemGenerator", 0}});
    const int gold = QXCurrencyManager::Gold(), diamonds = QXCurrencyManager::Diamond();
    SetFighting(true);
    RunSeconds(10.5f);
    SetFighting(false);
    // Ten more seconds without fighting must add nothing; the 4 gold and 1 diamond all come from
    // the 10.5 seconds before.
    RunSeconds(10.f);
    EXPECT_EQ(QXCurrencyManager::Gold(), gold + 4);
    EXPECT_EQ(QXCurrencyManager::Diamond(), diamonds + 1);
    EXPECT_EQ(QXCurrencyUI::GoldCurrencyUI->Text->Text(), std::to_string(gold + 4));
}

TEST_F(CastleTest, TheWarChestPaysWithItsRarityBonusBeforeTheFirstWave) {
    Enter({{"FlatCoinBoost", 0}});
    RunSeconds(2.f);
    // The last 5 is the bonus that the item's rarity adds to its flat amount.
    const int gold = World().StartingGold + Config().FlatCoinAmount + 5;
    EXPECT_EQ(QXCurrencyManager::Gold(), gold);
    EXPECT_EQ(QXCurrencyUI::GoldCurrencyUI->Text->Text(), std::to_string(gold));
}

TEST_F(CastleTest, AnItemGrantsTheBonusesUpToItsRarityAndNoneOutlastsItsRemoval) {
    Enter({{"CastleHPBooster", 2}, {"Catapult", 0}, {"Saw", 9}}, {{"walls", 4}});
    // The walls are at level 4, which rarity 2 allows, so the stat is read at that level. The two
    // rarity bonuses add 500 on top.
    const float rarityBonuses = 100.f + 400.f;
    EXPECT_FLOAT_EQ(Castle().CurrentHealth(),
                    BaseHealth + StatAt("CastleHPBooster", 4) + Config().FlatCastleHPAmount + rarityBonuses);
    EXPECT_FLOAT_EQ(QXSoldierHPRarityStat::BonusHPMultiplierValue(), 0.05f);
    EXPECT_EQ(QXFreeReviveRarityStat::FreeReviveBonusValue(), 0);
    // Only the booster becomes a component. The catapult and the saw with rarity 9 are skipped
    // without spoiling the rest.
    EXPECT_EQ(Castle().ComponentManager->EnabledComponents.size(), 1u);

    // The bonuses are held in static values that outlive the scene, so a second battle with no
    // stored inventory must set them back to zero.
    Store::DeleteKey(DruneEquipableItemModuleState::StoreKey);
    EnterBattle();
    EXPECT_EQ(Castle().CurrentHealth(), BaseHealth);
    EXPECT_EQ(QXSoldierHPRarityStat::BonusHPMultiplierValue(), 0.f);
    EXPECT_EQ(QXCastleComponentManager::EquippedItemCount, 0);
}

TEST_F(CastleTest, LivingWallsHealAfterEachWaveUpToTheMaximum) {
    Enter({{"CastleHPRegen", 0}});
    // Dealt before the fighting starts, so it has no effect; only the 200 below counts. The first
    // wave heals 150 and leaves 50 missing, the second fills that up, and the third finds nothing
    // to heal and shows no label. That is why "+150" appears twice.
    Castle().TakeDamage(1000.f);
    SetFighting(true);
    Castle().TakeDamage(200.f);
    QXGameManager::OnWaveFinished.Raise();
    EXPECT_EQ(Castle().CurrentHealth(), Castle().MaxHealth() - 50.f);
    QXGameManager::OnWaveFinished.Raise();
    QXGameManager::OnWaveFinished.Raise();
    EXPECT_EQ(Castle().CurrentHealth(), Castle().MaxHealth());
    EXPECT_EQ(std::ranges::count(Scenes::FindAll<Label>(), "+150", &Label::Text), 2);
}

TEST_F(CastleTest, ItsFallStopsEverythingAndAResetBringsAllBack) {
    Enter({{"ShotgunTurret", 0}, {"CastleHPBooster", 0}});
    const float fullHealth = Castle().MaxHealth();
    const Sprite walls = Castle()._spriteRenderer->GetSprite();
    SetFighting(true);
    QXSoldier &enemy = AddDummy({8.f, 0.f}), &defender = AddDummy({4.f, 5.f}, QXTeam::Player);
    // Returns as soon as the shot is heard, so the castle falls while the shot is still on its way
    // to the enemy 8 units off.
    ASSERT_TRUE(RunUntil([&] { return Played("ShotgunTurretFire") > 0; }, 4.f));
    Castle().DieDebug();
    EXPECT_EQ(Castle()._spriteRenderer->GetSprite(), Castle()._blueBaseBrokenSprite);
    EXPECT_TRUE(defender.IsDead());
    EXPECT_FALSE(Game().IsBattleStarted());

    Castle().ResetCastle();
    RunSeconds(1.f);
    EXPECT_EQ(Wounds(enemy), 0.f) << "the shot in flight went with the castle";
    EXPECT_EQ(Castle().CurrentHealth(), fullHealth);
    EXPECT_EQ(Castle()._spriteRenderer->GetSprite(), walls);
    EXPECT_EQ(Castle()._visual->LocalPosition(), Vec3(0.f));
    // The turret has to work again after the reset, not just look intact.
    SetFighting(true);
    EXPECT_TRUE(RunUntil([&] { return Wounds(enemy) > 0.f; }, 4.f));
}

} // namespace
} // namespace Kitbag
