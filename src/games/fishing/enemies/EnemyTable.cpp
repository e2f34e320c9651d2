/*
 * Loads the goblins' stats from JSON and checks them while the fields are read. Register ties the
 * path to its loader and has to run before Get, which fetches the table by the same path.
 * EnemyTable::Fields covers the set of goblins, EnemyStats::Fields the values of one.
 */
#include "games/fishing/enemies/EnemyTable.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"

namespace _Fishing {
namespace {

constexpr const char* EnemiesPath = "fishing/tables/enemies.json";

} // namespace

void EnemyStats::Fields(Record& record) {
    record.Required("Variant", Variant)("Scale", Scale).Required("MoveSpeed", MoveSpeed);
    record.Required("AttackRange", AttackRange).Required("PauseBetweenAttacks", PauseBetweenAttacks);
    record.Required("AttackDamage", AttackDamage)("AttackDelay", AttackDelay).Required("MaxHealth", MaxHealth);
    record("KnockbackDistance", KnockbackDistance)("ArrowSpeed", ArrowSpeed);
    record.Check(MaxHealth > 0.f && MoveSpeed > 0.f && Scale > 0.f, "a goblin needs health, speed and a size");
    // The two bounds together also force PauseBetweenAttacks above 0. With a pause of 2, a delay
    // of 0.2 passes and a delay of 2 fails.
    record.Check(AttackDelay >= 0.f && AttackDelay < PauseBetweenAttacks,
                 "AttackDelay must be shorter than PauseBetweenAttacks");
    record.Check(ArrowSpeed >= 0.f, "ArrowSpeed must not be negative");
}

void EnemyTable::Register() {
    Assets::Register<EnemyTable>(EnemiesPath, [] { return Content::Load<EnemyTable>(EnemiesPath); });
}

const EnemyTable& EnemyTable::Get() {
    return Assets::Load<EnemyTable>(EnemiesPath);
}

void EnemyTable::Fields(Record& record) {
    record.Required("Enemies", Enemies);
    // Walks the enum, so a new EnemyType also needs an entry in the JSON file.
    for (EnemyType type : ValuesOf<EnemyType>())
        record.Check(Enemies.Contains(type), "Enemies has no " + NameOf(type));
    if (const EnemyStats* archer = Enemies.Find(EnemyType::GoblinArcher))
        record.Check(archer->IsArcher(), "the GoblinArcher needs an ArrowSpeed above 0");
}

} // namespace _Fishing
