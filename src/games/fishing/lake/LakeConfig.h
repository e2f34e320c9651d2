#pragma once

#include "games/fishing/lake/FishBonus.h"

#include <string>
#include <vector>

namespace Engine {
class Record;
}

namespace _Fishing {

/// One kind of fish: the model's variant and what eating it gives.
struct FishKind {
    std::string Kind;
    int Food = 1;
    int Ammo = 1;
    FishBonus Bonus = FishBonus::None;
    /// Of a rare fish: the cumulative threshold of its draw.
    float SpawnChance = 0.f;

    void Fields(Engine::Record& record);
};

/// The bases of the hook's stats, which upgrades can raise.
struct HookStats {
    float MaxDepth = 25.f;
    float SideSpeed = 330.f;
    float SideSpeedPerkBonus = 1.f;
    float UpSpeedPerkBonus = 0.f;
    float Capacity = 3.f;

    void Fields(Engine::Record& record);
};

struct LakeItems {
    int Ammo = 20;
    int Food = 10;
    float Health = 20.f;
    int Min = 0;
    int Max = 3;

    void Fields(Engine::Record& record);
};

/// What the lake holds, from content/fishing/lake.json.
struct LakeConfig {
    HookStats Hook;
    std::vector<FishKind> Fish;
    std::vector<FishKind> RareFish;
    /// Spawn places come in rows down the lake, two to a row.
    int FishRows = 12;
    LakeItems Items;

    static const LakeConfig& Get();
    void Fields(Engine::Record& record);
};

} // namespace _Fishing
