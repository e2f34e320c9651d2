/*
 * Keeps one table of scripted moves, each bound to a tutorial flag, and answers from it which
 * piece may be lifted and where it may land. The flags are state shared with the tutorial manager:
 * while one is raised, the Allows functions narrow to its move, and the Note functions lower it
 * once the move has been made. With no flag raised, everything is allowed.
 */
#include "games/kitbag/bag/TutorialGates.h"

#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"

namespace Kitbag {

namespace {

using Tutorial = QXFTUEManager;
using Piece = QXPlaceableName;

enum class From { Anywhere, Board, Grid, LeftmostOnBoard };

struct Move {
    // Bound by reference, so the table reads the live flag, and NotePlacement can clear it even
    // through a const Move.
    bool& IsAwaited;
    Piece Name;
    From Origin;
    Vec2i Target;
    bool IsMerge = false;
};

// Order counts: when two flags are raised, AwaitedMove and NotePlacement both look at the earlier
// row first.
const Move Moves[] = {
    {Tutorial::Phase1, Piece::Knife, From::Anywhere, {2, 4}},
    {Tutorial::Phase2, Piece::Soldier, From::Anywhere, {1, 2}},
    {Tutorial::Phase3, Piece::Knife, From::Anywhere, {2, 2}},
    {Tutorial::Phase6, Piece::Knife, From::LeftmostOnBoard, {2, 2}, true},
    {Tutorial::Phase7, Piece::Pistol, From::Anywhere, {2, 3}},
    {Tutorial::Phase10, Piece::Soldier, From::Grid, {3, 3}},
    {Tutorial::Phase11, Piece::Soldier, From::Board, {1, 2}},
    {Tutorial::Phase12, Piece::Cell, From::Anywhere, {1, 1}},
    {Tutorial::Phase13, Piece::Soldier, From::Board, {3, 3}, true},
};

const Move* AwaitedMove() {
    const Move* move = std::ranges::find_if(Moves, [](const Move& candidate) { return candidate.IsAwaited; });
    return move == std::end(Moves) ? nullptr : move;
}

bool IsLeftmostOfItsName(const IPlaceable& placeable) {
    // The first slot holding this name decides, so the slots have to come from left to right; of
    // two knives, the second gets false.
    for (const Ref<QXPlaceableSpawnPoint>& slot : QXGameManager::Instance()->BottomBoard->OccupiedSlots())
        if (slot->Placeable->Name() == placeable.Name())
            return slot == placeable.SpawnPoint();
    return false;
}

bool LiesAt(const IPlaceable& placeable, From origin) {
    switch (origin) {
    case From::Board: return bool(placeable.SpawnPoint());
    case From::Grid: return bool(placeable.PlacedPivotCell());
    case From::LeftmostOnBoard: return IsLeftmostOfItsName(placeable);
    default: return true;
    }
}

} // namespace

bool TutorialGates::AllowsPickUp(const IPlaceable& placeable) {
    return std::ranges::all_of(Moves, [&placeable](const Move& move) {
        return !move.IsAwaited || (placeable.Name() == move.Name && LiesAt(placeable, move.Origin));
    });
}

bool TutorialGates::AllowsDropOn(const QXCell& pivot) {
    const Move* move = AwaitedMove();
    return !move || move->Target == pivot.Data().Coords();
}

/// Such a merge would use up the very piece that the tutorial waits for.
bool TutorialGates::AllowsMergeOnBoard() {
    return !AwaitedMove();
}

bool TutorialGates::AllowsReturnToBoard() {
    return !Tutorial::Phase3 && !Tutorial::Phase10;
}

void TutorialGates::NotePlacement() {
    // Lowers one flag a call, so a single placement can't complete two moves. Merge rows are
    // passed over and wait for NoteMerge.
    for (const Move& move : Moves)
        if (!move.IsMerge && std::exchange(move.IsAwaited, false))
            return;
}

void TutorialGates::NoteMerge() {
    Tutorial::Phase6 = Tutorial::Phase13 = false;
}

void TutorialGates::NoteSummon() {
    Tutorial::Phase5 = Tutorial::Phase9 = Tutorial::Phase14 = false;
}

} // namespace Kitbag
