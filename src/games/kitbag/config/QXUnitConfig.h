#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

/// The castle's health, and the heroes' health and speed before their weapons add to them.
struct QXUnitConfig {
    using ByLevel = OrderedMap<int, float>;

    float BaseCastleHealth = 2540.f;
    float EnemyHPMultiplierPerLoop = 1.1f;
    ByLevel SoldierBaseHealthByLevel;
    ByLevel OfficerBaseHealthByLevel;
    ByLevel ScoutBaseHealthByLevel;
    ByLevel ParatrooperBaseHealthByLevel;
    ByLevel SoldierBaseMoveSpeedByLevel;
    ByLevel OfficerBaseMoveSpeedByLevel;
    ByLevel ScoutBaseMoveSpeedByLevel;
    ByLevel ParatrooperBaseMoveSpeedByLevel;

    // Both give 0 for a name that is no hero.
    float BaseHealth(QXPlaceableName hero, int level) const;
    float BaseMoveSpeed(QXPlaceableName hero, int level) const;

    void Fields(Record& record);
};

} // namespace Kitbag
