#pragma once

#include "games/kitbag/config/QXPlaceableName.h"
#include "games/kitbag/config/QXTeam.h"

namespace Kitbag {

/// One soldier or tank to be spawned.
struct QXSoldierSpawnData {
    QXTeam Team = QXTeam::Player;
    QXPlaceableName SoldierType = QXPlaceableName::None;
    int SoldierLevel = 0;
    QXPlaceableName WeaponType = QXPlaceableName::None;
    int WeaponLevel = 0;
    /// The offset of a paratrooper's start and landing point, which the spawner writes.
    float SpawnPositionVarianceX = 0.f;
    float SpawnPositionVarianceY = 0.f;
};

} // namespace Kitbag
