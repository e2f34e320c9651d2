#pragma once

#include "games/road_duel/Namespaces.h"

namespace Engine {
class Record;
}

namespace RQ {

/// A hero's towers: how often and how far they reach, how much they slow and how much gold they make.
struct RQTowersConfig {
    float AttackTowerCooldown = 5.f;
    float AttackTowerRange = 5.f;
    float SlowTowerRange = 5.f;
    /// The divisor of an item's hop durations inside a slow range: 0.5 halves its speed.
    float SlowAmount = 0.5f;
    int GoldAmount = 2;
    float GoldGenerationInterval = 2.f;

    void Fields(Record& record);
};

} // namespace RQ
