#pragma once

#include "games/gate_run/enemies/VJEnemyConfig.h"

namespace VJ {

/// One world: its stages in order, and what the end screen pays for each stage passed.
struct VJLevelConfig {
    std::vector<VJEnemyConfig> EnemyConfigs;
    std::string WorldName;
    float DiamondRewardPerGate = 10.f;
    float TokenRewardPerGateMin = 5.f;
    float TokenRewardPerGateMax = 15.f;

    /// The worlds under content/gate_run/tables/worlds/, in the order of their file names.
    static void Register();
    static const std::vector<VJLevelConfig>& Worlds();

    int StageCount() const { return int(EnemyConfigs.size()); }
    void Fields(Record& record);
};

} // namespace VJ
