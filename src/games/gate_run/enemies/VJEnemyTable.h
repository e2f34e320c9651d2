#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Record.h"
#include "games/gate_run/enemies/VJEnemyType.h"

namespace VJ {

/// How one kind of enemy looks and fights.
struct VJEnemyStats {
    /// The drawing and its variant: "skeleton@SkeletonArcher".
    std::string Art;
    /// Of the drawing; bosses stand taller.
    float Scale = 1.f;
    float MoveSpeed = 1.f;
    float AttackRange = 1.f;
    float AttackCooldown = 2.f;
    float AttackDamage = 5.f;
    float AttackDelay = 0.2f;
    float MaxHealth = 100.f;
    float KnockbackDistance = 1.f;
    int GoldRewardOnKill = 1;
    bool IsRanged = false;

    void Fields(Record& record);
};

/// Every kind of enemy, from content/gate_run/tables/enemies.json.
struct VJEnemyTable {
    OrderedMap<VJEnemyType, VJEnemyStats> Enemies;

    static void Register();
    static const VJEnemyTable& Get();

    void Fields(Record& record);
};

} // namespace VJ
