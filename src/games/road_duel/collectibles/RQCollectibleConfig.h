#pragma once

#include "games/road_duel/Namespaces.h"

namespace Engine {
class Record;
}

namespace RQ {

/// How often power-ups drop, how long they fall, and what each gives.
struct RQCollectibleConfig {
    float SpawnInterval = 20.f;
    float SpawnIntervalVariance = 5.f;
    float FallDuration = 15.f;
    int GoldValue = 4;
    int GoldValueVariance = 1;
    float GoldSpawnProbability = 0.7f;
    float SpeedUpDuration = 5.f;
    /// The divisor of the player's hop durations while a speed-up runs.
    float SpeedUpAmount = 5.f;
    float SpeedUpSpawnProbability = 0.2f;
    float FreezeDuration = 3.f;
    /// The divisor of the frozen road's hop durations: 0.1 makes its items ten times slower.
    float FreezeAmount = 0.1f;
    /// A freeze drops with whatever chance the other two leave.
    float FreezeSpawnProbability = 0.1f;

    void Fields(Record& record);
};

} // namespace RQ
