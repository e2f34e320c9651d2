#pragma once

#include "games/kitbag/bag/IPlaceable.h"

namespace Kitbag {

/// One slot of the bottom board.
class QXPlaceableSpawnPoint : public Component {
public:
    /// Where an empty slot waits on the board.
    static constexpr Vec3 RestPosition{0.f, 0.f, -0.5f};
    /// When a slot takes a piece, and when releases ask for it.
    static inline Event<> OnPlaceableStateChanged;

    Ref<IPlaceable> Placeable;

    bool IsOccupied() const { return bool(Placeable); }
    void GetPlaceable(IPlaceable& placeable);
    void ReleasePlaceable(bool notify);
    /// Moves along the board; the piece glides after it.
    void SlideTo(float worldX);
};

} // namespace Kitbag
