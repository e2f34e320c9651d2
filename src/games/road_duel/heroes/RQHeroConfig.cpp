/*
 * Names a hero's fields once for both reading and writing, then checks the values that were read.
 * The theme and the two nested configurations are required.
 */
#include "games/road_duel/heroes/RQHeroConfig.h"

#include "engine/core/Record.h"

namespace RQ {

void RQHeroConfig::Fields(Record& record) {
    record.Required("Theme", Theme).Required("TowersConfig", TowersConfig).Required("GoldConfig", GoldConfig);
    record("AttackDamagePerItemMin", AttackDamagePerItemMin)("AttackDamagePerItemMax", AttackDamagePerItemMax);
    record("MaxHealth", MaxHealth)("GoldGainPerItemKill", GoldGainPerItemKill)("Difficulty", Difficulty);
    record("ItemJumpDurationPerDistance", ItemJumpDurationPerDistance)("ItemSpawnInterval", ItemSpawnInterval);
    record("ItemSpawnIntervalReduction", ItemSpawnIntervalReduction)("ItemSpawnMinInterval", ItemSpawnMinInterval);
    // The checks need the fields filled, so they follow the reading; writing ends here.
    if (!record.IsReading())
        return;
    record.Check(IsHeroTheme(Theme), "Theme must be a hero's theme");
    // Zero is refused here and below, not just negative values.
    record.Check(ItemJumpDurationPerDistance > 0.f, "ItemJumpDurationPerDistance must be above 0");
    record.Check(ItemSpawnMinInterval > 0.f, "ItemSpawnMinInterval must be above 0");
}

} // namespace RQ
