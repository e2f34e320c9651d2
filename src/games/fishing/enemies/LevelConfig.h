#pragma once

#include "engine/core/EnumNames.h"
#include "framework/resources/ResourceConfig.h"
#include "games/fishing/Namespaces.h"

#include <string>
#include <vector>

namespace Engine {
class Record;
}

namespace _Fishing {

enum class EnemyType { Goblin = 10, GoblinArcher = 20, GoblinPlus = 30, GoblinBoss = 40 };
ENUM_NAMES(EnemyType, Goblin, GoblinArcher, GoblinPlus, GoblinBoss)

/// Enemies of one kind, spawned one by one; the next squad starts `Duration` seconds after this one did.
struct SquadData {
    EnemyType Enemy = EnemyType::Goblin;
    int Count = 1;
    float Duration = 0.f;

    void Fields(Record& record);
};

struct WaveData {
    std::vector<SquadData> Squads;

    int EnemyCount() const;
    void Fields(Record& record);
};

/// Paid on the end panel in the share of the waves completed. Every reward is paid in upgrade tokens; the resource
/// gives the card its icon.
struct LevelReward {
    ResourceSystem::ResourceConfigRef Reward;
    int Amount = 0;

    void Fields(Record& record);
};

/// One level: its waves in order and what it pays. The levels are content/fishing/levels/NN.json, in the order of
/// their file names.
class LevelConfig {
public:
    /// The name that the end panel and the menu show.
    std::string Name;
    std::vector<WaveData> Waves;
    std::vector<LevelReward> Rewards;
    /// Carried by the file; a level starts without ammunition all the same.
    int InitialAmmoCount = 10;

    static void Register();
    /// Throws `RecordError` for a broken level, or when there is none.
    static const std::vector<LevelConfig>& Levels();
    /// The level at that index, clamped into the list.
    static const LevelConfig& At(int index);

    int WaveCount() const { return int(Waves.size()); }
    void Fields(Record& record);
};

} // namespace _Fishing
