#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Record.h"
#include "games/fishing/enemies/LevelConfig.h"

namespace _Fishing {

/// How one kind of goblin looks and fights.
struct EnemyStats {
    /// The goblin model's variant: Club, Spear, Brute or Archer.
    std::string Variant;
    float Scale = 1.f;
    float MoveSpeed = 1.f;
    float AttackRange = 1.f;
    float PauseBetweenAttacks = 2.f;
    float AttackDamage = 5.f;
    float AttackDelay = 0.2f;
    float MaxHealth = 100.f;
    float KnockbackDistance = 1.f;
    /// Shoots arrows at this speed when above 0.
    float ArrowSpeed = 0.f;

    bool IsArcher() const { return ArrowSpeed > 0.f; }
    void Fields(Record& record);
};

/// Every kind of goblin, from content/fishing/tables/enemies.json.
struct EnemyTable {
    OrderedMap<EnemyType, EnemyStats> Enemies;

    static void Register();
    static const EnemyTable& Get();

    void Fields(Record& record);
};

} // namespace _Fishing
