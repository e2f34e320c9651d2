#pragma once

#include "games/kitbag/config/QXSoldierSpawnData.h"

namespace Kitbag {

/// Enemies of one kind that enter together.
struct QXSquadData {
    QXSoldierSpawnData Data{.Team = QXTeam::Enemy};
    int Count = 0;
    /// How long the wave waits before it starts the next squad.
    float Duration = 0.f;

    void Fields(Record& record);
};

/// One wave of a world.
struct QXWaveData {
    std::vector<QXSquadData> Squads;
    int GoldReward = 20;
    bool HardWave = false;
    bool HasRVSummon = false;
    float InitialSpawnDelay = 0.25f;

    int EnemyCount() const;
    bool HasBoss() const;
    void Fields(Record& record);
};

} // namespace Kitbag
