/*
 * Drags pieces between board and bag and checks where each one ends: placed, merged, displaced or
 * back home. The constructor enters a battle with an empty bag, so each test starts from "ooo.
 * ooo. ooo." and lays out its own pieces. Most checks compare the bag and board pictures after a
 * drop. The later tests turn to moments when a press or release meets switched-off input, a
 * finished wave, a popup, a moving piece or the tutorial.
 */
#include "engine/ui/Button.h"
#include "games/kitbag/bag/BagTest.h"
#include "games/kitbag/bag/QXUniqueItemManager.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"

namespace Kitbag {

class DraggingTest : public BagTest {
protected:
    DraggingTest() { EnterEmptyBag(); }

    static Vec3 OverBoard() { return Board().Object().Position() + Right * 10.f; }
};

TEST_F(DraggingTest, RefusedDropsLeaveThePieceWhereItWas) {
    const Ref<IPlaceable> laid = InBag(Knife, 1, 2), waiting = OnBoard(Baton);
    // Three kinds of refusal: a cell outside the bag, a pivot inside it whose second cell (4, 3)
    // is not, and a point over neither bag nor board. Each is tried with a piece from the bag and
    // one from the board.
    const Vec3 offGrid = At(7, 3), halfInBag = At(3, 3), nowhere = At(3, 5) + Up * 9.f;
    for (const Ref<IPlaceable>& piece : {laid, waiting})
        for (const Vec3 point : {offGrid, halfInBag, nowhere}) {
            const Vec3 home = piece->GetObject().Position();
            Drag(piece, point);
            EXPECT_LT(glm::distance(piece->GetObject().Position(), home), 0.001f);
            EXPECT_EQ(BagPicture(), "ooo. ooo. WWo.");
            EXPECT_EQ(BoardPicture(), "Baton0");
        }
    // The board does accept the piece, which joins the row behind the baton.
    Drag(laid, OverBoard());
    EXPECT_EQ(BagPicture(), "ooo. ooo. ooo.");
    EXPECT_EQ(BoardPicture(), "Baton0 Knife0");
}

TEST_F(DraggingTest, ATileGrowsTheBagOnlyWhollyBesideIt) {
    const Ref<IPlaceable> tile = OnBoard(Cell, 1);
    // Cell (3, 3) already belongs to the bag, so the tile is refused and lives on. At (4, 3) it is
    // used up, which empties the reference, and column 4 gains a free cell.
    Drag(tile, At(3, 3));
    EXPECT_TRUE(tile.As<QXCell>()->ExtraIndicator->IsActive());
    Drag(tile, At(4, 3));
    EXPECT_FALSE(tile);
    EXPECT_EQ(BagPicture(), "ooo. oooo ooo.");
}

TEST_F(DraggingTest, TwinsMergePivotOnPivotBelowTheTopLevelAndOtherwiseDisplace) {
    const Ref<IPlaceable> knife = InBag(Knife, 1, 2, 2);
    // The dragged knife is the one that disappears; the one lying in the bag rises from level 2 to
    // 3. The next knife finds a twin at the top level and pushes it out to the board instead.
    EXPECT_FALSE(InBag(Knife, 1, 2, 2));
    EXPECT_EQ(knife->Level(), 3);
    InBag(Knife, 1, 2, 3);
    EXPECT_EQ(BoardPicture(), "Knife3");

    InBag(Baton, 1, 4);
    // The batons cover columns 1-2 and 2-3 of row 4. They are equal and overlap, but their pivots
    // differ, so the first is displaced rather than merged.
    InBag(Baton, 2, 4);
    EXPECT_EQ(BoardPicture(), "Knife3 Baton0");
    EXPECT_EQ(BagPicture(), "oWW. ooo. WWo.");
}

TEST_F(DraggingTest, APieceMergedAwayNoLongerAllowsTheBattle) {
    InBag(Soldier, 1, 2);
    const Ref<IPlaceable> touching = InBag(Pistol, 2, 2);
    EXPECT_TRUE(Game().StartButton->IsInteractable());
    // The levels differ, so nothing merges and the pistol just joins the board as "Pistol0".
    Drag(touching, OnBoard(Pistol, 1)->GetObject().Position());
    EXPECT_EQ(BoardPicture(), "Pistol1 Pistol0");

    Drag(touching, At(2, 2));
    // This time the levels match: the pistol merges into the one on the board, the soldier is left
    // without a weapon, and the start button has to notice.
    Drag(touching, OnBoard(Pistol)->GetObject().Position());
    EXPECT_EQ(BoardPicture(), "Pistol1 Pistol1");
    EXPECT_FALSE(Game().StartButton->IsInteractable());
}

TEST_F(DraggingTest, AFullBoardMakesRoomForWhatIsDisplaced) {
    const Ref<IPlaceable> pistol = InBag(Pistol, 1, 2), knife = InBag(Knife, 1, 4);
    // With every slot taken, the pistol that the knife pushes out must still get one, and it gets
    // the last.
    while (Board().OccupiedSlots().size() < Board().PlaceableSpawnPoints().size())
        OnBoard(Colt);
    Drag(knife, At(1, 2));
    EXPECT_EQ(pistol->SpawnPoint(), Board().PlaceableSpawnPoints().back());
    EXPECT_EQ(BagPicture(), "ooo. ooo. WWo.");
}

TEST_F(DraggingTest, AFingerLiftedWhileInputIsOffStillEndsTheDrag) {
    Hold(OnBoard(Pistol), At(1, 2));
    // Input goes off after the pick-up and comes back only after the release, so the drag has to
    // be finished in the frame that follows. The piece is still placed in the cell it was held
    // over.
    QXInputManager::Disabled = true;
    Release();
    QXInputManager::Disabled = false;
    RunFrames();
    EXPECT_FALSE(QXInputManager::InputActive);
    EXPECT_EQ(BagPicture(), "ooo. ooo. Woo.");
}

TEST_F(DraggingTest, NothingIsPickedUpBetweenAWavesEndAndItsSave) {
    const Ref<IPlaceable> pistol = InBag(Pistol, 1, 2);
    StartWave();
    RunSeconds(1.2f);
    // Raised by hand, so the press comes at the very moment the wave ends. After 3.5 seconds the
    // same drag succeeds, which shows that the block is temporary.
    QXGameManager::OnWaveFinished.Raise();
    Hold(pistol, At(3, 3));
    EXPECT_FALSE(QXInputManager::InputActive);
    Release();

    RunSeconds(3.5f);
    Drag(pistol, At(3, 3));
    EXPECT_EQ(BagPicture(), "ooo. ooW. ooo.");
}

TEST_F(DraggingTest, APressThatAPopupTookStartsNoDrag) {
    const Ref<IPlaceable> pistol = InBag(Pistol, 1, 2);
    Game().UniqueItemManager->_backgroundBlocker->Object().SetActive(true);
    Drag(pistol, At(3, 3));
    EXPECT_EQ(BagPicture(), "ooo. ooo. Woo.");
}

TEST_F(DraggingTest, APieceCaughtWhileItGlidesStaysUnderTheFinger) {
    const Ref<IPlaceable> pistol = OnBoard(Pistol);
    // Spawned directly, not through OnBoard, whose wait of 0.3 seconds would let the pistol finish
    // its glide before the finger catches it.
    Board().SpawnPlaceable(Knife, 0);
    Hold(pistol, At(3, 3));
    EXPECT_NEAR(pistol->GetObject().Position().y, At(3, 3).y, 0.1f);
}

TEST_F(DraggingTest, TheTutorialsHeroCannotBeLostOnTheWayToItsCell) {
    const Ref<IPlaceable> hero = InBag(Soldier, 1, 2), twin = OnBoard(Soldier);
    QXFTUEManager::Phase10 = true;
    Drag(twin, At(3, 3));
    // The hero would merge with its twin, return to the board or settle in another cell; during
    // this phase all three drops are refused. The twin was refused at (3, 3) as well, so that cell
    // is still free for the hero.
    for (const Vec3 point : {twin->GetObject().Position(), OverBoard(), At(2, 2)})
        Drag(hero, point);
    EXPECT_EQ(BagPicture(), "ooo. Hoo. Hoo.");
    EXPECT_TRUE(QXFTUEManager::Phase10);

    // The one accepted drop. The hero is two cells tall and fills rows 3 and 4 of column 3, and
    // placing it ends the phase.
    Drag(hero, At(3, 3));
    EXPECT_EQ(BagPicture(), "ooH. ooH. ooo.");
    EXPECT_FALSE(QXFTUEManager::Phase10);
}

} // namespace Kitbag
