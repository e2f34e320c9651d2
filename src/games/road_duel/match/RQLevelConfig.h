#pragma once

#include "games/road_duel/heroes/RQHeroConfig.h"

#include <memory>
#include <string>

namespace RQ {

/// One level: its grid and the heroes that fight on it.
struct RQLevelConfig {
    /// The level's grid file, as JSON text.
    std::string GridJSON;
    /// The hero picker puts the picked hero here.
    std::shared_ptr<RQHeroConfig> PlayerHeroConfig;
    std::shared_ptr<RQHeroConfig> IntendedEnemyHeroConfig;
    /// Fights instead when the intended enemy has the player's theme.
    std::shared_ptr<RQHeroConfig> SubstituteEnemyHeroConfig;
    int UpgradeTokenRewardOnWin = 10;
    int UpgradeTokenRewardOnLose = 3;
    /// The opponent's difficulty base while prepared levels are played.
    int DifficultyOverride = 0;

    /// The rewards and the override, for a generated level to fill in.
    RQLevelConfig EmptyCopy() const {
        return {.UpgradeTokenRewardOnWin = UpgradeTokenRewardOnWin,
                .UpgradeTokenRewardOnLose = UpgradeTokenRewardOnLose,
                .DifficultyOverride = DifficultyOverride};
    }
    /// The intended enemy, or its substitute when the intended one has the player's theme.
    const std::shared_ptr<RQHeroConfig>& ChooseEnemyHero() const {
        return IntendedEnemyHeroConfig->Theme == PlayerHeroConfig->Theme ? SubstituteEnemyHeroConfig
                                                                         : IntendedEnemyHeroConfig;
    }
};

} // namespace RQ
