/*
 * Loads the battlefield settings through the asset registry, where Register must precede Get, and
 * insists on complete damage lists for the tanks.
 */
#include "games/kitbag/config/BattlefieldConfig.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"

namespace Kitbag {
namespace {

void ReadTankDamages(Record& record, std::string_view name, std::vector<float>& damages) {
    record.Required(name, damages);
    // A list of 7 or 9 numbers fails, as TankLevelCount is 8.
    record.Check(std::ssize(damages) == BattlefieldConfig::TankLevelCount,
                 std::string(name) + " needs one number for each tank level");
}

} // namespace

void BattlefieldConfig::Register() {
    Assets::Register<BattlefieldConfig>(Path, [] { return Content::Load<BattlefieldConfig>(Path); });
}

const BattlefieldConfig& BattlefieldConfig::Get() {
    return Assets::Load<BattlefieldConfig>(Path);
}

void BattlefieldConfig::Fields(Record& record) {
    record("ActiveConnector", ActiveConnector);
    ReadTankDamages(record, "BladeDamages", BladeDamages);
    ReadTankDamages(record, "FlameThrowerDamages", FlameThrowerDamages);
    ReadTankDamages(record, "ShockerDamages", ShockerDamages);
}

} // namespace Kitbag
