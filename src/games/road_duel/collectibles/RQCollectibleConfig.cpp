/*
 * Maps the power-up settings to named fields of a record and, when they are read, checks the
 * limits that the drops and effects rely on.
 */
#include "games/road_duel/collectibles/RQCollectibleConfig.h"

#include "engine/core/Record.h"

namespace RQ {

void RQCollectibleConfig::Fields(Record& record) {
    record("SpawnInterval", SpawnInterval)("SpawnIntervalVariance", SpawnIntervalVariance);
    record("FallDuration", FallDuration);
    record("GoldValue", GoldValue)("GoldValueVariance", GoldValueVariance);
    record("GoldSpawnProbability", GoldSpawnProbability);
    record("SpeedUpDuration", SpeedUpDuration)("SpeedUpAmount", SpeedUpAmount);
    record("SpeedUpSpawnProbability", SpeedUpSpawnProbability);
    record("FreezeDuration", FreezeDuration)("FreezeAmount", FreezeAmount);
    record("FreezeSpawnProbability", FreezeSpawnProbability);
    if (!record.IsReading())
        return;
    // The difference is the shortest wait between two drops: 20 - 5 = 15 seconds with the
    // defaults.
    record.Check(SpawnInterval - SpawnIntervalVariance > 0.f, "SpawnInterval must stay above its variance");
    record.Check(FallDuration > 0.f, "FallDuration must be above 0");
    // The coin's integer range leaves out its upper end, so a variance of 0 would make it empty;
    // the second test keeps the gold from going below 0.
    record.Check(GoldValueVariance >= 1 && GoldValue - GoldValueVariance >= 0,
                 "GoldValueVariance must be at least 1 and at most GoldValue");
    record.Check(SpeedUpAmount > 0.f && FreezeAmount > 0.f, "SpeedUpAmount and FreezeAmount must be above 0");
    record.Check(GoldSpawnProbability + SpeedUpSpawnProbability <= 1.f,
                 "GoldSpawnProbability and SpeedUpSpawnProbability must leave room for a freeze");
}

} // namespace RQ
