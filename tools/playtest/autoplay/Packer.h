#pragma once

#include "games/kitbag/bag/QXCell.h"
#include "playtest/autoplay/Hands.h"

namespace Playtest {

/// Makes the best of the pieces on the board and in the bag.
class Packer {
public:
    explicit Packer(Hands& hands) : _hands(hands) {}

    /// Lays tiles, merges, and arranges weapons beside heroes, until nothing more is worth a move.
    void Pack();
    /// False when nothing is worth one.
    bool MakeMove() { return LayTile() || MergeWeapons() || Rearrange(); }
    /// The drag that the first battle's tutorial is waiting for, if any.
    bool MakeTaughtMove();

private:
    bool LayTile();
    bool MergeWeapons();
    bool Rearrange();
    /// False when other pieces lie all over it.
    bool Drag(IPlaceable& piece, SceneObject& destination);

    Hands& _hands;
};

} // namespace Playtest
