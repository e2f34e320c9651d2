/*
 * Supplies the steps that tests of the bag are written in. They enter a battle, clear the board,
 * spawn pieces, drag them with queued pointer events and read the result back as short strings.
 * EnterEmptyBag has to come first, because the accessors and the dragging work on the running
 * battle. Each gesture runs a few frames or a fraction of a second before it returns, so a test
 * can check the state on its next line. The two pictures let one comparison cover the whole bag or
 * the whole row of waiting pieces.
 */
#pragma once

#include "engine/core/Format.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "games/kitbag/BattleTest.h"
#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/bag/QXInputManager.h"

namespace Kitbag {

/// A battle whose board starts empty, and a finger to drag with. The bag covers x 1-3 and y 2-4.
class BagTest : public BattleTest {
protected:
    using enum QXPlaceableName;

    // The waves are set before the battle is entered, and the pieces that the battle itself brings
    // are cleared afterwards.
    void EnterEmptyBag() {
        MakeQuietWaves(3);
        EnterBattle();
        Board().ClearPlaceables(true);
        RunSeconds(1.f);
    }

    static QXBottomBoard& Board() { return *Game().BottomBoard; }
    static QXGrid& Grid() { return QXGridManager::BattleGrid(); }
    static QXCell& CellAt(int x, int y) { return *Grid().GetCell(x, y); }
    static Vec3 At(int x, int y) { return CellAt(x, y).Object().Position(); }

    Ref<IPlaceable> OnBoard(QXPlaceableName name, int level = 0) {
        const Ref<IPlaceable> piece = &Board().SpawnPlaceable(name, level);
        RunSeconds(0.3f);
        return piece;
    }

    // The drop follows the game's own rules, so it can be refused or can merge the piece into a
    // twin. In the second case the returned reference is empty.
    Ref<IPlaceable> InBag(QXPlaceableName name, int x, int y, int level = 0) {
        const Ref<IPlaceable> piece = OnBoard(name, level);
        Drag(piece, At(x, y));
        return piece;
    }

    /// Picks the piece up and holds its pivot over that point.
    void Hold(Ref<IPlaceable> piece, Vec3 point) {
        Input::QueuePointerDown(ToScreen(piece->GetObject().Position()));
        RunFrames();
        MoveTo(point);
    }

    void MoveTo(Vec3 point) {
        // The offset is taken off because the game holds a piece that far from the pointer; this
        // way the given point is where the pivot ends up.
        Input::QueuePointerMove(ToScreen(point - Vec3(Game().InputManager->_mouseOffset, 0.f)));
        RunFrames(2);
    }

    void Release() {
        // Lifts the finger where the last move left it, so the drop happens at the point given to
        // Hold or MoveTo.
        Input::QueuePointerUp(Input::PointerPosition());
        RunSeconds(0.3f);
    }

    void Drag(Ref<IPlaceable> piece, Vec3 point) {
        Hold(piece, point);
        Release();
    }

    /// Rows 4 to 2 of columns 1 to 4: "H" hero, "W" weapon, "o" free, "." outside the bag.
    static std::string BagPicture() {
        std::string picture;
        // The row number is already lowered when the separator is chosen, so rows 4 and 3 are
        // followed by a space and row 2 is not. A knife at (1, 2) on an empty bag reads "ooo. ooo.
        // WWo.".
        for (int y = 4; y >= 2; --y, picture += y >= 2 ? " " : "")
            for (int x = 1; x <= 4; ++x)
                picture += LetterOf(CellAt(x, y).Type());
        return picture;
    }

    /// "Knife0 Soldier1", left to right.
    static std::string BoardPicture() {
        std::string picture;
        for (const Ref<QXPlaceableSpawnPoint>& slot : Board().OccupiedSlots())
            picture +=
                Format("{0}{1}{2}", picture.empty() ? "" : " ", slot->Placeable->Name(), slot->Placeable->Level());
        return picture;
    }

private:
    static Vec2 ToScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }

    // Types other than these three all read as ".".
    static char LetterOf(QXCellType type) {
        return type == QXCellType::Hero ? 'H' : type == QXCellType::Item ? 'W' : type == QXCellType::Empty ? 'o' : '.';
    }
};

} // namespace Kitbag
