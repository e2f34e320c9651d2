#pragma once

#include "engine/core/Record.h"
#include "games/gate_run/enemies/VJEnemyType.h"

namespace VJ {

/// Enemies of one kind that appear one after another.
struct VJSquadData {
    VJEnemyType Enemy = VJEnemyType::None;
    int Count = 1;
    /// Seconds before the wave's next squad starts, so squads overlap when this squad takes longer.
    float Duration = 0.f;

    void Fields(Record& record);
};

struct VJWaveData {
    std::vector<VJSquadData> Squads;

    int EnemyCount() const;
    void Fields(Record& record);
};

/// One stage: its waves, fought one after another.
struct VJEnemyConfig {
    std::vector<VJWaveData> Waves;

    void Fields(Record& record);
};

} // namespace VJ
