/*
 * Reads each JSON file in the worlds folder as one world and hands out the list through Assets.
 * Register ties the loader to the folder key that Worlds asks for, so it has to run first.
 */
#include "games/gate_run/run/VJLevelConfig.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"

namespace VJ {
namespace {

constexpr const char* WorldsFolder = "gate_run/tables/worlds";

// Gives the list a type of its own to be registered and loaded by.
struct VJWorlds {
    std::vector<VJLevelConfig> List;
};

VJWorlds LoadWorlds() {
    VJWorlds worlds;
    for (const std::string& path : Content::List(WorldsFolder, ".json"))
        worlds.List.push_back(Content::Load<VJLevelConfig>(path));
    // Fails here, because an empty list would later make the world index a modulo by zero.
    if (worlds.List.empty())
        throw RecordError(fmt::format("content/{}: there are no worlds", WorldsFolder));
    return worlds;
}

} // namespace

void VJLevelConfig::Register() {
    Assets::Register<VJWorlds>(WorldsFolder, LoadWorlds);
}

const std::vector<VJLevelConfig>& VJLevelConfig::Worlds() {
    return Assets::Load<VJWorlds>(WorldsFolder).List;
}

void VJLevelConfig::Fields(Record& record) {
    record.Required("WorldName", WorldName).Required("EnemyConfigs", EnemyConfigs);
    record("DiamondRewardPerGate", DiamondRewardPerGate)("TokenRewardPerGateMin", TokenRewardPerGateMin);
    record("TokenRewardPerGateMax", TokenRewardPerGateMax);
    // A stage is final only once a gate has led into it, so a world needs two.
    record.Check(EnemyConfigs.size() >= 2, "a world needs at least two stages");
    // Equal bounds pass, which gives a fixed reward.
    record.Check(TokenRewardPerGateMin <= TokenRewardPerGateMax, "TokenRewardPerGateMin is above the maximum");
}

} // namespace VJ
