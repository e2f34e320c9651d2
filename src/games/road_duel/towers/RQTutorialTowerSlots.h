#pragma once

#include "engine/scene/Component.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/towers/RQTowerType.h"

namespace RQ {

/// Where the match tutorial has the player put each tower, as column x and row z. The match tutorial is one of
/// these; until it is completed a tower goes only near its slot.
class RQTutorialTowerSlots : public Component {
public:
    Vec2i AttackTowerCoord{4, 7};
    Vec2i SlowTowerCoord{4, 3};
    Vec2i GoldTowerCoord{2, 13};

    /// An attack tower goes within a column of its slot in the same row, a slow tower exactly on its slot, a gold
    /// tower within a column and a row of its slot.
    bool Accepts(RQTowerType type, Vec2i cell) const;
};

} // namespace RQ
