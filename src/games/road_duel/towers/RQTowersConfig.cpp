/*
 * Reads or writes a hero's tower numbers by name and checks them after reading.
 */
#include "games/road_duel/towers/RQTowersConfig.h"

#include "engine/core/Record.h"

namespace RQ {

void RQTowersConfig::Fields(Record& record) {
    record("AttackTowerCooldown", AttackTowerCooldown)("AttackTowerRange", AttackTowerRange);
    record("SlowTowerRange", SlowTowerRange)("SlowAmount", SlowAmount);
    record("GoldAmount", GoldAmount)("GoldGenerationInterval", GoldGenerationInterval);
    if (!record.IsReading())
        return;
    record.Check(AttackTowerCooldown > 0.f, "AttackTowerCooldown must be above 0");
    record.Check(AttackTowerRange > 0.f && SlowTowerRange > 0.f, "the ranges must be above 0");
    // Hop durations are divided by it, so 0 cannot be allowed.
    record.Check(SlowAmount > 0.f, "SlowAmount must be above 0");
    // This is the gold timer's wait; at 0 its endless loop would never pause.
    record.Check(GoldGenerationInterval > 0.f, "GoldGenerationInterval must be above 0");
}

} // namespace RQ
