/*
 * Reads the base health and speed of the heroes and answers lookups by hero and level. One table
 * of member pointers links each hero to its two maps, and both loading and lookup go through it,
 * so they cannot disagree about which map belongs to whom.
 */
#include "games/kitbag/config/QXUnitConfig.h"

#include "engine/core/Format.h"
#include "games/kitbag/config/QXPlaceableRules.h"

namespace Kitbag {
namespace {

// Member pointers name a field without an object; `this->*` later applies them to the config at
// hand.
struct HeroColumns {
    QXPlaceableName Hero;
    QXUnitConfig::ByLevel QXUnitConfig::*Health;
    QXUnitConfig::ByLevel QXUnitConfig::*MoveSpeed;
};

using Config = QXUnitConfig;
// A new hero needs a row here. Without one its columns are not loaded and both lookups give 0.
constexpr HeroColumns Heroes[] = {
    {QXPlaceableName::Soldier, &Config::SoldierBaseHealthByLevel, &Config::SoldierBaseMoveSpeedByLevel},
    {QXPlaceableName::Officer, &Config::OfficerBaseHealthByLevel, &Config::OfficerBaseMoveSpeedByLevel},
    {QXPlaceableName::Scout, &Config::ScoutBaseHealthByLevel, &Config::ScoutBaseMoveSpeedByLevel},
    {QXPlaceableName::Paratrooper, &Config::ParatrooperBaseHealthByLevel, &Config::ParatrooperBaseMoveSpeedByLevel},
};

const HeroColumns* ColumnsOf(QXPlaceableName hero) {
    const HeroColumns* columns = std::ranges::find(Heroes, hero, &HeroColumns::Hero);
    // Turns the end of the array into null, which the callers test for.
    return columns == std::end(Heroes) ? nullptr : columns;
}

void Column(Record& record, QXPlaceableName hero, std::string_view quantity, QXUnitConfig::ByLevel& values) {
    // The table's key is put together from its parts: `Scout` and `MoveSpeed` give
    // `ScoutBaseMoveSpeedByLevel`.
    const std::string name = Format("{0}Base{1}ByLevel", hero, quantity);
    record.Required(name, values);
    // Heroes have levels 0 to 3, and each must be present because the lookups ask for the exact
    // level and do not fill gaps.
    for (int level : QXPlaceableLevelRules::ValidLevels(hero))
        record.Check(values.Contains(level), Format("{0} lacks level {1}", name, level));
}

} // namespace

float QXUnitConfig::BaseHealth(QXPlaceableName hero, int level) const {
    const HeroColumns* columns = ColumnsOf(hero);
    return columns ? (this->*columns->Health).At(level) : 0.f;
}

float QXUnitConfig::BaseMoveSpeed(QXPlaceableName hero, int level) const {
    const HeroColumns* columns = ColumnsOf(hero);
    return columns ? (this->*columns->MoveSpeed).At(level) : 0.f;
}

void QXUnitConfig::Fields(Record& record) {
    record("BaseCastleHealth", BaseCastleHealth)("EnemyHPMultiplierPerLoop", EnemyHPMultiplierPerLoop);
    record.Check(BaseCastleHealth > 0.f, "BaseCastleHealth must be above 0");
    for (const HeroColumns& columns : Heroes) {
        Column(record, columns.Hero, "Health", this->*columns.Health);
        Column(record, columns.Hero, "MoveSpeed", this->*columns.MoveSpeed);
    }
}

} // namespace Kitbag
