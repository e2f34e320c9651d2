#pragma once

#include "games/road_duel/grid/RQGridData.h"

namespace RQ {

/// How fast each team's road runs under power-ups: divisors of every hop's duration, 1 without one. They outlive a
/// match; the power-ups restore them when they end.
struct RQRoadBonuses {
    static inline float PlayerCurrentSpeedUpBonus = 1.f;
    static inline float PlayerCurrentFreezeBonus = 1.f;
    static inline float EnemyCurrentSpeedUpBonus = 1.f;
    static inline float EnemyCurrentFreezeBonus = 1.f;

    static float SpeedUp(RQTeam team) {
        return team == RQTeam::Player ? PlayerCurrentSpeedUpBonus : EnemyCurrentSpeedUpBonus;
    }
    static float Freeze(RQTeam team) {
        return team == RQTeam::Player ? PlayerCurrentFreezeBonus : EnemyCurrentFreezeBonus;
    }
};

} // namespace RQ
