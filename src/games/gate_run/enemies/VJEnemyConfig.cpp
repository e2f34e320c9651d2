/*
 * Describes the fields of squads, waves and stages to a Record and states the conditions their
 * values must meet.
 */
#include "games/gate_run/enemies/VJEnemyConfig.h"

namespace VJ {

void VJSquadData::Fields(Record& record) {
    record.Required("Enemy", Enemy)("Count", Count)("Duration", Duration);
    record.Check(Enemy != VJEnemyType::None, "a squad needs an enemy");
    record.Check(Count > 0, "Count must be positive");
    record.Check(Duration >= 0.f, "Duration must not be negative");
}

// Squads of 3 and 4 give 7. The spawner counts deaths down from this total to notice the end of
// the wave.
int VJWaveData::EnemyCount() const {
    int count = 0;
    for (const VJSquadData& squad : Squads)
        count += squad.Count;
    return count;
}

void VJWaveData::Fields(Record& record) {
    record.Required("Squads", Squads);
    record.Check(!Squads.empty(), "a wave needs an enemy");
}

void VJEnemyConfig::Fields(Record& record) {
    record.Required("Waves", Waves);
    record.Check(!Waves.empty(), "a stage needs a wave");
}

} // namespace VJ
