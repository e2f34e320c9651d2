/*
 * Names the JSON fields of the lake's settings and checks their ranges, with one Fields method for
 * each record. LakeConfig::Get loads the whole once and shares it.
 */
#include "games/fishing/lake/LakeConfig.h"

#include "engine/assets/Content.h"
#include "engine/core/Record.h"
#include "games/fishing/Namespaces.h"

namespace _Fishing {

void FishKind::Fields(Record& record) {
    record.Required("Kind", Kind)("Food", Food)("Ammo", Ammo)("Bonus", Bonus)("SpawnChance", SpawnChance);
    record.Check(Food >= 0 && Ammo >= 0, "a fish cannot give less than nothing");
    // Both ends are allowed, the same range as the draw that Biome compares with its thresholds.
    record.Check(SpawnChance >= 0.f && SpawnChance <= 1.f, "SpawnChance must lie in [0, 1]");
}

void HookStats::Fields(Record& record) {
    record("MaxDepth", MaxDepth)("SideSpeed", SideSpeed)("SideSpeedPerkBonus", SideSpeedPerkBonus)(
        "UpSpeedPerkBonus", UpSpeedPerkBonus)("Capacity", Capacity);
    record.Check(MaxDepth > 0.f, "MaxDepth must be positive");
    record.Check(Capacity >= 1.f, "Capacity must be at least 1");
}

void LakeItems::Fields(Record& record) {
    record("Ammo", Ammo)("Food", Food)("Health", Health)("Min", Min)("Max", Max);
    // Equal values are accepted and fix the number: 3 and 3 pass, 4 and 3 do not.
    record.Check(Min >= 0 && Min <= Max, "Min must lie between 0 and Max");
}

void LakeConfig::Fields(Record& record) {
    record("Hook", Hook).Required("Fish", Fish)("RareFish", RareFish)("FishRows", FishRows)("Items", Items);
    record.Check(!Fish.empty(), "the lake needs an ordinary fish");
    record.Check(FishRows > 0, "FishRows must be positive");
}

const LakeConfig& LakeConfig::Get() {
    // Loaded on the first call. If loading throws, the static stays unset and the next call tries
    // again.
    static const LakeConfig config = Content::Load<LakeConfig>("fishing/lake.json");
    return config;
}

} // namespace _Fishing
