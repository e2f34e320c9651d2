/*
 * Covers buying pieces, paying for them and refunding them. Prices, refunds and the scripted
 * purchases are overwritten with small known values, so the expected balances can be worked out by
 * hand. The purchase script is set before the battle is entered, while balances are set
 * afterwards.
 */
#include "engine/text/Label.h"
#include "games/kitbag/bag/BagTest.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"

#include <set>

namespace Kitbag {

using SummonTest = BagTest;

TEST_F(SummonTest, RandomSummonsFollowTheScriptAndBringNoUniqueWeapon) {
    World().RegularBuyConfig.BuyEntries = {{{{Knife}}}, {{{Pistol, 2}, {Cell, 3}}}};
    EnterEmptyBag();
    QXCurrencyManager::SetGold(10000);
    Board().BuyPlaceables();
    // The first buy here brings the second scripted entry; the first one was used up by the time
    // the board was cleared.
    EXPECT_EQ(BoardPicture(), "Pistol2 Cell3");

    std::set<std::size_t> counts;
    for (int summon = 0; summon < 100; ++summon) {
        Board().ClearPlaceables(true);
        Board().BuyPlaceables();
        counts.insert(Board().OccupiedSlots().size());
        for (const Ref<QXPlaceableSpawnPoint>& slot : Board().OccupiedSlots())
            EXPECT_FALSE(IsUniqueWeapon(slot->Placeable->Name()));
        RunFrames();
    }
    // Once the script has run out, a summon brings one or two pieces, and a hundred tries must
    // show both. BuyCount stays at 2, the number of scripted entries. All 101 purchases cost 20
    // gold each, which leaves 7980.
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2}));
    EXPECT_EQ(Board().BuyCount, 2);
    EXPECT_EQ(QXCurrencyManager::Gold(), 10000 - 101 * 20);
}

TEST_F(SummonTest, DiamondPricesRiseWithinAWaveAndRoundUp) {
    EnterEmptyBag();
    Board().SummonDiamondCost = LevelStat({{0, 2.1}, {1, 5.0}});
    // One gold short of the price of 20, so the button has to turn to diamonds. The first summon
    // costs 2.1, rounded up to 3, and leaves 6; the second costs 5 and leaves 1. That no longer
    // pays for a third, so the button offers the popup.
    QXCurrencyManager::SetGold(19);
    QXCurrencyManager::SetDiamond(9);
    Game().SummonButton()->TryBuyPlaceables();
    EXPECT_EQ(QXCurrencyManager::Diamond(), 6);
    Game().SummonButton()->TryBuyPlaceables();
    EXPECT_EQ(QXCurrencyManager::Diamond(), 1);
    EXPECT_EQ(Game().SummonButton()->SummonMethod, QXSummonMethod::DiamondPopup);
    EXPECT_EQ(Game().SummonButton()->GetTotalSummonUsedOnWave(), 2);
}

TEST_F(SummonTest, NothingIsSummonedDuringADragOrAWave) {
    EnterEmptyBag();
    QXCurrencyManager::SetGold(100);
    Hold(OnBoard(Pistol), At(1, 2));
    // The gold would be enough, so only the drag, and later the wave, can stop the purchase. The
    // pistol was dropped in the bag, which is why the board ends up empty.
    Board().BuyPlaceables();
    Release();
    StartWave();
    Board().BuyPlaceables();
    EXPECT_EQ(BoardPicture(), "");
    EXPECT_EQ(QXCurrencyManager::Gold(), 100);
}

TEST_F(SummonTest, PiecesSpreadEvenlyAndAreRefundedByLevel) {
    EnterEmptyBag();
    const Ref<IPlaceable> knife = OnBoard(Knife, 2), tile = OnBoard(Cell, 3), hero = OnBoard(Soldier);
    // Widths 6, 6 and 3 leave four gaps of 1.75.
    const float boardX = Board().Object().Position().x;
    // The row is 22 wide and starts at -11. The knife's centre is at -11 + 1.75 + 3 = -6.25, but
    // its position is the pivot in its left cell, half a cell further left at -7.75.
    EXPECT_NEAR(knife->GetObject().Position().x - boardX, -7.75f, 0.001f);
    EXPECT_NEAR(tile->GetObject().Position().x - boardX, 0.f, 0.001f);
    EXPECT_NEAR(hero->GetObject().Position().x - boardX, 7.75f, 0.001f);

    Board()._refundValuesByItemLevel = {{0, 1}, {1, 3}, {2, 9}, {3, 27}};
    QXCurrencyManager::SetGold(0);
    QXCurrencyUI::UpdateAllInstant();
    EXPECT_EQ(Board().RefundPlaceables(), 0.7f);
    // The knife gives 9 and the soldier 1, so the tile accounts for the other 3 and is not paid
    // the 27 listed for level 3.
    EXPECT_EQ(QXCurrencyManager::Gold(), 13);
    const auto shown = [] { return *ParseInt(QXCurrencyUI::GoldCurrencyUI->Text->Text()); };
    // Watches the counter for two seconds, so that a display which adds the refund twice or
    // overshoots is caught even if it corrects itself later.
    EXPECT_FALSE(RunUntil([&] { return shown() > 13; }, 2.f));
    EXPECT_EQ(shown(), 13);
    EXPECT_EQ(Board().RefundPlaceables(), 0.f);
}

} // namespace Kitbag
