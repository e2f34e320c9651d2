/*
 * Loads the weapon table and answers every question about a unit's numbers from it. Fields expands
 * each weapon's line into one row per level, in an order that GetWeaponData can search by halves,
 * and the getters start from such a row or from the unit table. For the player's team, damage and
 * both kinds of health gain bonuses and reloading gets shorter, while range, move speed and power
 * are the same for both sides. The loadout, unit and talent tables must be set before use, the
 * talents even before reading.
 */
#include "games/kitbag/config/QXWeaponConfig.h"

#include "engine/core/Format.h"
#include "games/kitbag/config/QXLoadoutConfig.h"
#include "games/kitbag/config/QXPlaceableRules.h"
#include "games/kitbag/config/QXTalentConfig.h"
#include "games/kitbag/config/QXUnitConfig.h"
#include "games/kitbag/equipment/RarityStats.h"

namespace Kitbag {
namespace {

/// Shorter than this, an attack's animation would not be over before the next.
constexpr float ShortestReloadSeconds = 0.1f;

/// One number for all levels, or a list with a number for each.
template <class T>
void Column(Record& line, std::string_view name, std::span<QXWeaponData> rows, T QXWeaponData::*field) {
    // Spreads one cell over the rows of all levels. With three rows, the list 5, 7, 9 gives each
    // level its own number, while a plain 5 goes to all three.
    line.Member(name, [&](Record& cell) {
        std::vector<T> values(1);
        cell.IsList() ? cell.Value(values) : cell.Value(values.front());
        // A list must match the number of levels exactly, so a short one is refused and its last
        // number is not silently repeated.
        cell.Check(!cell.IsList() || values.size() == rows.size(), Format("expected {0} levels", rows.size()));
        // A single number has 0 as its last index, so the minimum picks it for every level.
        for (std::size_t level = 0; level < rows.size(); ++level)
            rows[level].*field = values[std::min(level, values.size() - 1)];
    });
}

void ReadLine(Record& line, std::span<QXWeaponData> rows, float reloadShareLeft) {
    Column(line, "Damage", rows, &QXWeaponData::Damage);
    Column(line, "Range", rows, &QXWeaponData::Range);
    Column(line, "ReloadTime", rows, &QXWeaponData::ReloadTime);
    Column(line, "SoldierBonusHealth", rows, &QXWeaponData::SoldierBonusHealth);
    Column(line, "MoveSpeed", rows, &QXWeaponData::MoveSpeed);
    Column(line, "Power", rows, &QXWeaponData::Power);
    // The checks wait until all columns are filled, since each looks at a finished row. They run
    // per level, so one bad number in a list is enough to refuse the line.
    for (const QXWeaponData& row : rows) {
        line.Check(std::min({row.Damage, row.Range, row.SoldierBonusHealth, row.MoveSpeed}) > 0.f,
                   "Damage, Range, SoldierBonusHealth and MoveSpeed must be above 0");
        // Tests the reload time as the fastest player would have it. With a share of 0.8 left, 0.5
        // s becomes 0.4 s and passes, but 0.12 s becomes 0.096 s and fails.
        line.Check(row.ReloadTime * reloadShareLeft > ShortestReloadSeconds,
                   Format("ReloadTime must stay above {0} s with every talent bought", ShortestReloadSeconds));
    }
}

} // namespace

const QXWeaponData& QXWeaponConfig::GetWeaponData(QXPlaceableName weaponName, int level) const {
    // Every soldier asks on every frame. The rows are in order of name and level.
    const auto keyOf = [](const QXWeaponData& row) { return std::pair(row.Name, row.Level); };
    // Pairs compare by name first and by level second, which is the order of the rows.
    const auto row = std::ranges::lower_bound(Weapons, std::pair(weaponName, level), {}, keyOf);
    // The search yields the first row that is not less than the wanted one, which may be the next
    // level or another weapon, so name and level are compared again.
    if (row == Weapons.end() || row->Name != weaponName || row->Level != level)
        throw std::out_of_range(Format("The weapon table has no {0} of level {1}.", weaponName, level));
    return *row;
}

float QXWeaponConfig::GetDamage(QXPlaceableName weaponName, int level, QXTeam team) const {
    const float damage = GetWeaponData(weaponName, level).Damage;
    if (team != QXTeam::Player)
        return damage;
    // A weapon without a loadout entry simply gets no bonus.
    const QXLoadoutData* loadout = LoadoutConfig->Find(weaponName);
    // The loadout's bonus is added before the equipment multiplies, so it is multiplied as well:
    // 10 damage with a bonus of 2 and a multiplier value of 0.5 gives 18.
    return (damage + (loadout ? loadout->BonusDamage() : 0.f)) *
           (1.f + QXSoldierDamageRarityStat::DamageMultiplierValue());
}

// Follows the same order as GetDamage, with the loadout's health added first and the equipment's
// share applied to the sum.
float QXWeaponConfig::GetSoldierBonusHealth(QXPlaceableName weaponName, int level, QXTeam team) const {
    const float health = GetWeaponData(weaponName, level).SoldierBonusHealth;
    if (team != QXTeam::Player)
        return health;
    const QXLoadoutData* loadout = LoadoutConfig->Find(weaponName);
    return (health + (loadout ? loadout->BonusHealth() : 0.f)) *
           (1.f + QXSoldierHPRarityStat::BonusHPMultiplierValue());
}

// The hero's part of the health. Its talent bonus is a flat amount, which the equipment multiplier
// of the weapon's part does not touch.
float QXWeaponConfig::GetSoldierBaseHealth(QXPlaceableName heroName, int level, QXTeam team) const {
    const float health = UnitConfig->BaseHealth(heroName, level);
    return team == QXTeam::Player ? health + TalentConfig->GetTalentBonus(QXTalentType::SoldierHPIncrease) : health;
}

// The talent's bonus is a share of the time: 0.2 turns 1.5 s into 1.2 s. Fields checks the table
// against the talent's highest level, so that this result keeps above the shortest reload.
float QXWeaponConfig::GetReloadTime(QXPlaceableName weaponName, int level, QXTeam team) const {
    const float haste = team == QXTeam::Player ? TalentConfig->GetTalentBonus(QXTalentType::AttackSpeedIncrease) : 0.f;
    return GetWeaponData(weaponName, level).ReloadTime * (1.f - haste);
}

float QXWeaponConfig::GetRange(QXPlaceableName weaponName, int level) const {
    return GetWeaponData(weaponName, level).Range;
}

// Hero and weapon each contribute a speed, and the two are added.
float QXWeaponConfig::GetMoveSpeed(QXPlaceableName weaponName, int weaponLevel, QXPlaceableName heroName,
                                   int heroLevel) const {
    return UnitConfig->BaseMoveSpeed(heroName, heroLevel) + GetWeaponData(weaponName, weaponLevel).MoveSpeed;
}

int QXWeaponConfig::GetPower(QXPlaceableName weaponName, int level) const {
    return GetWeaponData(weaponName, level).Power;
}

float QXWeaponConfig::EnemyHPMultiplierPerLoop() const {
    return UnitConfig->EnemyHPMultiplierPerLoop;
}

void QXWeaponConfig::Fields(Record& record) {
    // This reads the talent table, so TalentConfig must point to a loaded one before the weapons
    // are read.
    const LevelStat& haste = TalentConfig->GetTalentData(QXTalentType::AttackSpeedIncrease).LevelStat;
    const float reloadShareLeft = 1.f - float(haste.GetValueForLevel(haste._maxLevel));
    // Reading again starts from nothing; leftover rows would break the order and duplicate keys.
    Weapons.clear();
    // The names' order here becomes the order of the rows, and GetWeaponData's search depends on
    // it being ascending.
    for (QXPlaceableName name :
         NamesWhere([](QXPlaceableName kind) { return IsWeaponName(kind) || IsTankName(kind); })) {
        const std::size_t firstRow = Weapons.size();
        for (int level : TableLevelsOf(name))
            Weapons.push_back({.Name = name, .Level = level});
        // The span is taken only after all rows of this name are in place, because a growing
        // vector may move its rows and leave an earlier span dangling.
        const auto readLine = [&](Record& line) {
            ReadLine(line, std::span(Weapons).subspan(firstRow), reloadShareLeft);
        };
        record.Check(record.Has(NameOf(name)), NameOf(name) + " is missing");
        record.Member(NameOf(name), [&](Record& line) { line.Object(readLine); });
    }
}

} // namespace Kitbag
