#pragma once

#include "games/fishing/enemies/LevelConfig.h"

namespace _Fishing {

/// What the end panel shows and pays for one finished level.
struct EndData {
    const _Fishing::LevelConfig* LevelConfig = nullptr;
    std::string LevelName;
    int WavesCompleted = 0;
    int EnemiesKilled = 0;
    int FishCaught = 0;
    bool Success = false;
    std::vector<LevelReward> Rewards;

    EndData() = default;
    EndData(const _Fishing::LevelConfig& level, int wavesCompleted, int enemiesKilled, int fishCaught, bool success)
        : LevelConfig(&level), LevelName(level.Name), WavesCompleted(wavesCompleted), EnemiesKilled(enemiesKilled),
          FishCaught(fishCaught), Success(success), Rewards(level.Rewards) {}

    /// A reward in the share of the waves completed, rounded half to even: 3 of 4 waves of 10 pay 8.
    int ShareOf(const LevelReward& reward) const;
};

} // namespace _Fishing
