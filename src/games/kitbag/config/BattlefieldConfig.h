#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// In the order of the run controller's list of connectors.
enum class ConnectorKind { Conveyor, Fan };
ENUM_NAMES(ConnectorKind, Conveyor, Fan)

/// What the battlefield is built from, besides the weapon table.
struct BattlefieldConfig {
    static constexpr const char* Path = "kitbag/battlefield.json";
    static constexpr int TankLevelCount = 8;

    ConnectorKind ActiveConnector = ConnectorKind::Conveyor;
    // What a tank's close-range weapon deals in one tick, for each level.
    std::vector<float> BladeDamages;
    std::vector<float> FlameThrowerDamages;
    std::vector<float> ShockerDamages;

    static void Register();
    static const BattlefieldConfig& Get();

    void Fields(Record& record);
};

} // namespace Kitbag
