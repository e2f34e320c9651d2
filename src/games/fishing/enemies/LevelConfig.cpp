/*
 * Reads the level files into one list and describes how levels, waves, squads and rewards map to
 * JSON. Register ties the folder to LoadLevels and has to run before Levels or At. The checks in
 * the Fields methods keep out data that the spawner could not play to an end.
 */
#include "games/fishing/enemies/LevelConfig.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace _Fishing {
namespace {

constexpr const char* LevelsFolder = "fishing/tables/levels";

struct LevelList {
    std::vector<LevelConfig> List;
};

LevelList LoadLevels() {
    LevelList levels;
    for (const std::string& path : Content::List(LevelsFolder, ".json"))
        levels.List.push_back(Content::Load<LevelConfig>(path));
    // At clamps to the last index, size - 1, so it relies on the list holding at least one level.
    if (levels.List.empty())
        throw RecordError(fmt::format("content/{}: there are no levels", LevelsFolder));
    return levels;
}

} // namespace

void SquadData::Fields(Record& record) {
    record.Required("Enemy", Enemy).Required("Count", Count)("Duration", Duration);
    // A squad of 0 is allowed; WaveData::Fields rejects a wave only when its squads add up to 0.
    record.Check(Count >= 0, "Count must not be negative");
    record.Check(Duration >= 0.f, "Duration must not be negative");
}

int WaveData::EnemyCount() const {
    int count = 0;
    for (const SquadData& squad : Squads)
        count += squad.Count;
    return count;
}

void WaveData::Fields(Record& record) {
    record.Required("Squads", Squads);
    // A wave without an enemy would never end.
    record.Check(EnemyCount() > 0, "a wave needs at least one enemy");
}

void LevelReward::Fields(Record& record) {
    // The reference is stored as its key. The string starts with the current key for writing, and
    // only reading turns it back into a reference.
    std::string key(Reward.Key());
    record.Required("Reward", key).Required("Amount", Amount);
    record.Check(!key.empty(), "Reward names no resource");
    record.Check(Amount >= 0, "Amount must not be negative");
    if (record.IsReading())
        Reward = ResourceSystem::ResourceConfigRef(key);
}

void LevelConfig::Register() {
    Assets::Register<LevelList>(LevelsFolder, LoadLevels);
}

const std::vector<LevelConfig>& LevelConfig::Levels() {
    return Assets::Load<LevelList>(LevelsFolder).List;
}

const LevelConfig& LevelConfig::At(int index) {
    const std::vector<LevelConfig>& levels = Levels();
    // With 5 levels, index 7 gives the last one (4) and index -1 the first (0).
    return levels[std::size_t(std::clamp(index, 0, int(levels.size()) - 1))];
}

void LevelConfig::Fields(Record& record) {
    record.Required("Name", Name).Required("Waves", Waves)("Rewards", Rewards)("InitialAmmoCount", InitialAmmoCount);
    record.Check(!Waves.empty(), "a level needs at least one wave");
}

} // namespace _Fishing
