/*
 * Plays towers in a started match, from the drag that buys one to what it does to items and gold.
 * Drag tests go through the buttons and pay the shown price, while the others put a tower straight
 * into a cell with PlaceFor, which charges nothing, so gold changes there come from kills and
 * payments alone. A match opens with 10 gold, the base of the sums expected below. The tests
 * advance the game with RunSeconds or RunUntil, because shots, cooldowns and payments need time to
 * pass.
 */
#include "engine/physics/Collider.h"
#include "engine/text/Label.h"
#include "games/road_duel/MatchFixture.h"
#include "games/road_duel/roads/RQConveyorItem.h"
#include "games/road_duel/roads/RQConveyorItemPooler.h"
#include "games/road_duel/roads/RQGoalReaction.h"
#include "games/road_duel/towers/RQAttackTower.h"
#include "games/road_duel/towers/RQGoldTower.h"
#include "games/road_duel/towers/RQSlowTower.h"
#include "games/road_duel/towers/RQTutorialTowerSlots.h"

namespace RQ {
namespace {

class TowerTest : public MatchFixture {
protected:
    // Builds the tower under the cell's TowerParent and then hands it to the cell together with
    // its team, skipping the drag and its price. The theme must match the team, so it is read from
    // the match, which has to be started first. A type that does not fit Tower makes the
    // dynamic_cast throw std::bad_cast.
    template <class Tower>
    Tower& PlaceFor(RQTeam team, RQTowerType type, int x, int z) {
        const RQTheme theme = team == RQTeam::Player ? Match().PlayerTheme() : Match().EnemyTheme();
        RQCell& cell = CellAt(x, z);
        RQTowerBase& tower = Placement().MakeTower(type, theme, cell.TowerParent);
        cell.GetTower(tower, team);
        return dynamic_cast<Tower&>(tower);
    }

    static RQConveyorItem& SendEnemyItem() { return Match().ConveyorManager->SendItem(RQTeam::Enemy); }

    // Counts through the children of the cell's object, so it sees what really stands there,
    // whatever the cell's own data says.
    static int TowersOn(int x, int z) { return int(CellAt(x, z).Object().GetAllInChildren<RQTowerBase>().size()); }
};

TEST_F(TowerTest, ADraggedTowerTakesTheFreeSlotItIsLetGoOverAndPaysTheShownPrice) {
    StartMatch();
    RQGoldManager::AddGold(RQTeam::Player, 100);
    EXPECT_EQ(Button(RQTowerType::Attack)._costText->Text(), "20");
    DragTower(RQTowerType::Attack, PointerOver(2, 6));
    EXPECT_EQ(TowersOn(2, 6), 1);
    EXPECT_EQ(CellAt(2, 6).Data->Type, RQCellType::Tower);
    // 10 at the start + 100 added - 20 for the tower = 90.
    EXPECT_EQ(RQGoldManager::PlayerGold, 90);
    EXPECT_EQ(Button(RQTowerType::Attack)._costText->Text(), "30") << "the next one costs the next level";
}

TEST_F(TowerTest, LetGoOverARoadOrATowerTheTowerTakesTheFreeSlotAboveOrBelow) {
    StartMatch();
    RQGoldManager::AddGold(RQTeam::Player, 500);
    // Four drags end at the same pointer position: the first tower lands on (2, 5), the second on
    // (2, 6), the third on (2, 4), and the fourth finds no slot.
    DragTower(RQTowerType::Gold, PointerOver(2, 5));
    DragTower(RQTowerType::Gold, PointerOver(2, 5));
    EXPECT_EQ(TowersOn(2, 6), 1) << "over a tower, the slot above";
    DragTower(RQTowerType::Gold, PointerOver(2, 5));
    EXPECT_EQ(TowersOn(2, 4), 1) << "else the slot below";
    // Read after the third purchase, so that the fourth drag alone could change it.
    const int gold = RQGoldManager::PlayerGold;
    DragTower(RQTowerType::Gold, PointerOver(2, 5));
    EXPECT_EQ(TowersOn(2, 5) + TowersOn(2, 4) + TowersOn(2, 6), 3) << "with neither free, nothing is placed";
    EXPECT_EQ(RQGoldManager::PlayerGold, gold) << "and nothing paid";
    EXPECT_FALSE(Placement().IsPlacingTower());
    // The refused tower must not stay behind as a child of the placement object.
    EXPECT_EQ(int(Placement().Object().GetAllInChildren<RQTowerBase>().size()), 0);
}

TEST_F(TowerTest, APressStartsNoSecondDragAndNoneThatThePlayerCannotPay) {
    StartMatch();
    Button(RQTowerType::Slow).OnPointerDown({.Button = Input::PointerButton::Left});
    EXPECT_FALSE(Placement().IsPlacingTower()) << "10 gold does not buy a slow tower at 16";
    RQGoldManager::AddGold(RQTeam::Player, 100);
    Button(RQTowerType::Slow).OnPointerDown({.Button = Input::PointerButton::Right});
    EXPECT_FALSE(Placement().IsPlacingTower()) << "the right button drags nothing";
    Button(RQTowerType::Slow).OnPointerDown({.Button = Input::PointerButton::Left});
    // The slow tower is still held, as no release came in between. The 110 gold covers 16 + 20, so
    // a lack of gold cannot be what stops this second drag.
    Button(RQTowerType::Attack).OnPointerDown({.Button = Input::PointerButton::Left});
    EXPECT_EQ(Placement().CurrentTower()->Type, RQTowerType::Slow);
}

// In the scene the match tutorial holds the buttons until its lesson; the journey of a first launch drags there.
TEST(TutorialTowerSlotsTest, UntilTheTutorialIsDoneATowerGoesOnlyNearItsSlot) {
    struct Case {
        RQTowerType type;
        Vec2i cell;
        bool accepted;
    };
    const RQTutorialTowerSlots slots; // attack (4, 7), slow (4, 3), gold (2, 13)
    // The accepted area is not the same on every side of a slot: attack may go one column to the
    // left but not one row further, while gold may go one cell diagonally. The last case puts an
    // attack tower on the slot for slow, which shows that slots belong to a type.
    for (const Case& c : std::vector<Case>{{RQTowerType::Attack, {4, 7}, true},
                                           {RQTowerType::Attack, {3, 7}, true},
                                           {RQTowerType::Attack, {2, 7}, false},
                                           {RQTowerType::Attack, {4, 8}, false},
                                           {RQTowerType::Slow, {4, 3}, true},
                                           {RQTowerType::Slow, {5, 3}, false},
                                           {RQTowerType::Gold, {3, 12}, true},
                                           {RQTowerType::Gold, {2, 11}, false},
                                           {RQTowerType::Attack, {4, 3}, false}})
        EXPECT_EQ(slots.Accepts(c.type, c.cell), c.accepted)
            << NameOf(c.type) << " at " << c.cell.x << ", " << c.cell.y;
}

TEST_F(TowerTest, AnUpgradeSlowsFurtherButNeverBelowTheFloor) {
    struct Case {
        float amount;
        int upgrade;
        float slow;
    };
    // A lower value means a slower item, and 1 is full speed. Each upgrade takes off 0.1 until the
    // floor of 0.15: two give 0.5 - 0.2 = 0.3, and four would give 0.1 but stop at 0.15.
    for (const Case& c : {Case{0.5f, 0, 0.5f}, Case{0.5f, 2, 0.3f}, Case{0.5f, 4, 0.15f}, Case{0.9f, 9, 0.15f}})
        EXPECT_NEAR(RQSlowTower::SlowAmountFor(c.amount, c.upgrade), c.slow, 1e-6f) << c.upgrade;
}

TEST_F(TowerTest, ASlowTowerSlowsTheOtherTeamsItemsInItsRange) {
    Store::SetInt("MedievalSlowUpgrade", 2);
    StartMatch();
    PlaceFor<RQSlowTower>(RQTeam::Player, RQTowerType::Slow, 4, 1);
    RQConveyorItem& item = SendEnemyItem();
    RQConveyorItem& own = Match().ConveyorManager->SendItem(RQTeam::Player);
    RunSeconds(0.1f);
    // Two stored upgrades bring 0.5 down to 0.3, the second case of the test above.
    EXPECT_NEAR(item.SlowAmount(), 0.3f, 1e-6f);
    EXPECT_EQ(own.SlowAmount(), 1.f);
    // Slowed is not stopped: the item must still finish its run.
    ASSERT_TRUE(RunUntil([&item] { return item.IsReleased(); }, 30.f));
}

TEST_F(TowerTest, AnAttackTowerShootsOneItemPaysForItAndRestsUntilItsCooldownEnds) {
    StartMatch();
    RQAttackTower& tower = PlaceFor<RQAttackTower>(RQTeam::Player, RQTowerType::Attack, 4, 2);
    RQAttackTower& other = PlaceFor<RQAttackTower>(RQTeam::Player, RQTowerType::Attack, 4, 3);
    // Lets the towers come off cooldown before an item is sent; otherwise the first shots would
    // depend on when the towers were placed.
    RunSeconds(5.1f);
    ASSERT_FALSE(tower.IsOnCooldown());
    RQConveyorItem& first = SendEnemyItem();
    RQConveyorItem& second = SendEnemyItem();
    RunSeconds(1.2f);
    EXPECT_TRUE(tower.IsOnCooldown() && other.IsOnCooldown()) << "each tower takes one item";
    EXPECT_TRUE(first.IsReleased() && second.IsReleased());
    // 10 at the start and 1 for each of the two kills.
    EXPECT_EQ(RQGoldManager::PlayerGold, 12) << "a kill pays the hero's gold per kill";
    RQConveyorItem& third = SendEnemyItem();
    RunSeconds(1.f);
    EXPECT_FALSE(third.IsHit()) << "a tower that has fired sees nothing until its cooldown ends";
    EXPECT_TRUE(tower._trigger->IsEnabled()) << "the cooldown alone holds a fired tower; its range stays on";
}

TEST_F(TowerTest, AnItemIsReleasedOnceWhetherTheGoalOrAShotTakesIt) {
    StartMatch();
    PlaceFor<RQAttackTower>(RQTeam::Player, RQTowerType::Attack, 4, 4);
    RunSeconds(5.1f);
    RQConveyorItem& item = SendEnemyItem();
    // A claimed item is the projectile's: the goal leaves it alone.
    int arrivals = 0;
    Tracked listener;
    RQGoalReaction::OnGoalReached.Subscribe(&listener, [&arrivals](RQTeam) { ++arrivals; });
    // IsHit turns true when a tower claims the item, before the projectile lands. Release and
    // payment follow in the second after it.
    ASSERT_TRUE(RunUntil([&item] { return item.IsHit(); }, 10.f));
    RunSeconds(1.f);
    EXPECT_EQ(arrivals, 0);
    EXPECT_TRUE(item.IsReleased());
    EXPECT_EQ(RQGoldManager::PlayerGold, 11) << "paid once";
    // An item that went back to the pool and out again before the shot lands is a new run the shot leaves alone.
    RunSeconds(5.f);
    RQConveyorItem& next = SendEnemyItem();
    ASSERT_TRUE(RunUntil([&next] { return next.IsHit(); }, 10.f));
    // Released by hand between the claim and the landing, so this run ends without a kill and pays
    // nothing.
    next.Release();
    RQConveyorItem& reused = SendEnemyItem();
    EXPECT_EQ(&reused, &next) << "the pool hands the same item out again";
    // The only tower has just fired and is on cooldown, so it cannot claim the new run itself. A
    // release within this time could only come from the old shot.
    RunSeconds(0.3f);
    EXPECT_FALSE(reused.IsReleased()) << "the shot at the earlier run does not take the new one";
    EXPECT_EQ(RQGoldManager::PlayerGold, 11) << "nor pays for it";
    EXPECT_EQ(reused.Object().Find("Projectile"), nullptr) << "the projectile is gone all the same";
}

TEST_F(TowerTest, AGoldTowerPaysItsUpgradesToThePlayerAloneAndStopsAtTheEnd) {
    // The enemy's payment of 2 is the plain one. The player's is 2 + 1 + 2 = 5, and the 5 stored
    // under OrcGoldUpgrade shows in neither.
    Store::SetInt("MedievalGoldUpgrade", 1);
    Store::SetInt("GlobalGoldGeneration", 2);
    Store::SetInt("OrcGoldUpgrade", 5);
    StartMatch();
    EXPECT_EQ(PlaceFor<RQGoldTower>(RQTeam::Player, RQTowerType::Gold, 2, 2).Payment(), 5);
    EXPECT_EQ(PlaceFor<RQGoldTower>(RQTeam::Enemy, RQTowerType::Gold, 3, 2).Payment(), 2);
    // Long enough for one payment to each side: 10 + 5 = 15 and 10 + 2 = 12.
    RunSeconds(2.1f);
    EXPECT_EQ(RQGoldManager::PlayerGold, 15);
    EXPECT_EQ(RQGoldManager::EnemyGold, 12);
    // The hero's death ends the match. The next 4 seconds would hold at least one more payment if
    // the towers went on.
    HeroOf(RQTeam::Enemy).DebugDie();
    RunSeconds(4.f);
    EXPECT_EQ(RQGoldManager::PlayerGold, 15);
}

TEST_F(TowerTest, ATapShowsAPlayersRangeAndHidesTheOthers) {
    StartMatch();
    RQAttackTower& mine = PlaceFor<RQAttackTower>(RQTeam::Player, RQTowerType::Attack, 2, 2);
    RQAttackTower& second = PlaceFor<RQAttackTower>(RQTeam::Player, RQTowerType::Attack, 2, 4);
    RQAttackTower& theirs = PlaceFor<RQAttackTower>(RQTeam::Enemy, RQTowerType::Attack, 3, 2);
    // Aims 2 units above the tower's position, then projects that point to the screen, since a tap
    // takes screen coordinates.
    Tap(Vec2(Camera::Main()->WorldToScreen(mine.Object().Position() + Vec3(0.f, 2.f, 0.f))));
    EXPECT_TRUE(mine._rangeIndicator->IsActiveSelf());
    Tap(Vec2(Camera::Main()->WorldToScreen(theirs.Object().Position() + Vec3(0.f, 2.f, 0.f))));
    EXPECT_TRUE(mine._rangeIndicator->IsActiveSelf()) << "a tap on the enemy's tower changes nothing";
    // Showing one range hides the one shown before, so the two indicators are checked together.
    Tap(Vec2(Camera::Main()->WorldToScreen(second.Object().Position() + Vec3(0.f, 2.f, 0.f))));
    EXPECT_FALSE(mine._rangeIndicator->IsActiveSelf());
    EXPECT_TRUE(second._rangeIndicator->IsActiveSelf());
}

} // namespace
} // namespace RQ
