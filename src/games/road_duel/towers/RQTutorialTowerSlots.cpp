/*
 * Decides whether a cell is close enough to the tutorial's slot for a tower type.
 */
#include "games/road_duel/towers/RQTutorialTowerSlots.h"

#include <cstdlib>

namespace RQ {

bool RQTutorialTowerSlots::Accepts(RQTowerType type, Vec2i cell) const {
    // Both distances count on either side: gold at (2, 13) accepts (3, 14) but not (4, 13).
    const auto near = [cell](Vec2i slot, int columns, int rows) {
        return std::abs(cell.x - slot.x) <= columns && std::abs(cell.y - slot.y) <= rows;
    };
    switch (type) {
    case RQTowerType::Attack: return near(AttackTowerCoord, 1, 0);
    case RQTowerType::Slow: return near(SlowTowerCoord, 0, 0);
    case RQTowerType::Gold: return near(GoldTowerCoord, 1, 1);
    default: return false;
    }
}

} // namespace RQ
