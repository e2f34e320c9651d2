/*
 * Loads the table of enemy stats through the asset registry and checks it while it is read.
 * Register ties the path to its loader, and Get asks for the table under the same path, so
 * Register belongs before the first Get.
 */
#include "games/gate_run/enemies/VJEnemyTable.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"

namespace VJ {
namespace {

constexpr const char* EnemiesPath = "gate_run/tables/enemies.json";

} // namespace

void VJEnemyStats::Fields(Record& record) {
    record.Required("Art", Art)("Scale", Scale).Required("MoveSpeed", MoveSpeed).Required("AttackRange", AttackRange);
    record("AttackCooldown", AttackCooldown).Required("AttackDamage", AttackDamage)("AttackDelay", AttackDelay);
    record.Required("MaxHealth", MaxHealth)("KnockbackDistance", KnockbackDistance);
    record.Required("GoldRewardOnKill", GoldRewardOnKill)("IsRanged", IsRanged);
    record.Check(MaxHealth > 0.f && MoveSpeed > 0.f && AttackCooldown > 0.f,
                 "an enemy needs health, speed and a cooldown");
    // The default delay of 0.2 fits the default cooldown of 2; a delay equal to the cooldown is
    // refused.
    record.Check(AttackDelay >= 0.f && AttackDelay < AttackCooldown, "AttackDelay must be shorter than the cooldown");
    // A reward of 0 passes, a scale of 0 does not.
    record.Check(GoldRewardOnKill >= 0 && Scale > 0.f, "GoldRewardOnKill and Scale must not be negative");
}

void VJEnemyTable::Register() {
    Assets::Register<VJEnemyTable>(EnemiesPath, [] { return Content::Load<VJEnemyTable>(EnemiesPath); });
}

const VJEnemyTable& VJEnemyTable::Get() {
    return Assets::Load<VJEnemyTable>(EnemiesPath);
}

void VJEnemyTable::Fields(Record& record) {
    record.Required("Enemies", Enemies);
    // A kind added to the enum needs a row here too; None is exempt.
    for (VJEnemyType type : ValuesOf<VJEnemyType>())
        record.Check(type == VJEnemyType::None || Enemies.Contains(type), "Enemies has no " + NameOf(type));
    if (const VJEnemyStats* archer = Enemies.Find(VJEnemyType::SkeletonArcher))
        record.Check(archer->IsRanged, "the SkeletonArcher shoots");
}

} // namespace VJ
