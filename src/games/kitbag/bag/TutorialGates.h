#pragma once

#include "games/kitbag/bag/QXCell.h"

namespace Kitbag {

/// What the first battle's tutorial allows while it waits for a move, and how it learns that the move was made.
/// Outside the tutorial everything is allowed.
namespace TutorialGates {

bool AllowsPickUp(const IPlaceable& placeable);
bool AllowsDropOn(const QXCell& pivot);
bool AllowsMergeOnBoard();
bool AllowsReturnToBoard();

void NotePlacement();
void NoteMerge();
void NoteSummon();

} // namespace TutorialGates

} // namespace Kitbag
