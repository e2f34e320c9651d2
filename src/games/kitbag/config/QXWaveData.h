#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/config/QXSoldierSpawnData.h"

namespace Kitbag {

/// Enemies of one kind that enter together. Written as "3 x Soldier 1 with Knife 2, wait 4" or "1 x Tank 2".
struct QXSquadData {
    QXSoldierSpawnData Data{.Team = QXTeam::Enemy};
    int Count = 0;
    /// How long the wave waits before it starts the next squad.
    float Duration = 0.f;

    void Transfer(Record& record);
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
