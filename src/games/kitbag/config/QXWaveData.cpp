/*
 * Turns a wave's text table into squads, cutting each squad's line apart by its separators.
 * Transfer takes off the wait, splits the count from the enemy, and leaves the enemy to
 * ParseEnemy, which tells tanks from heroes with weapons. The wave's own Fields then refuses a
 * wave without squads or with negative gold.
 */
#include "games/kitbag/config/QXWaveData.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "games/kitbag/config/QXBuyConfig.h"

namespace Kitbag {
namespace {

/// Takes the word, and what follows it, off the end of the text.
std::optional<std::string> CutFrom(std::string& text, std::string_view word) {
    const std::size_t start = text.find(word);
    if (start == text.npos)
        return std::nullopt;
    std::string rest = text.substr(start + word.size());
    text.erase(start);
    return rest;
}

QXSoldierSpawnData ParseEnemy(std::string text, const Record& place) {
    // The weapon comes off first, so that only the unit and its level are left to parse.
    const std::optional<std::string> weaponText = CutFrom(text, " with ");
    const auto [unit, level] = QXPlaceableLevelPair::Parse(text, place);
    if (IsTankName(unit)) {
        place.Check(!weaponText, "a tank brings its own weapon");
        // A tank fills the weapon's place too, at its own level, because the weapon table keeps
        // rows for tanks.
        return {QXTeam::Enemy, unit, level, unit, level};
    }
    place.Check(IsHeroName(unit), NameOf(unit) + " is no hero or tank");
    place.Check(weaponText.has_value(), NameOf(unit) + " needs a weapon");
    const auto [weapon, weaponLevel] = QXPlaceableLevelPair::Parse(*weaponText, place);
    place.Check(IsWeaponName(weapon), NameOf(weapon) + " is no weapon");
    return {QXTeam::Enemy, unit, level, weapon, weaponLevel};
}

} // namespace

void QXSquadData::Transfer(Record& record) {
    std::string text;
    record.Value(text);
    // "3 x Scout 1 with Knife, wait 4" gives up "4" here, then "Scout 1 with Knife", which leaves
    // "3" as the count. Without a wait, the duration is 0.
    const std::optional<float> duration = ParseFloat(CutFrom(text, ", wait ").value_or("0"));
    const std::optional<std::string> enemy = CutFrom(text, " x ");
    Count = ParseInt(text).value_or(0);
    // An empty optional never compares as at least 0, so a wait that is no number fails here too,
    // as does a count that did not parse and became 0.
    record.Check(enemy && Count > 0 && duration >= 0.f, "expected a squad such as \"3 x Scout 1 with Knife, wait 4\"");
    Data = ParseEnemy(*enemy, record);
    Duration = *duration;
}

int QXWaveData::EnemyCount() const {
    int count = 0;
    for (const QXSquadData& squad : Squads)
        count += squad.Count;
    return count;
}

bool QXWaveData::HasBoss() const {
    return std::ranges::any_of(Squads, [](const QXSquadData& squad) { return IsTankName(squad.Data.SoldierType); });
}

void QXWaveData::Fields(Record& record) {
    record("Squads", Squads)("GoldReward", GoldReward)("HardWave", HardWave)("HasRVSummon", HasRVSummon);
    record("InitialSpawnDelay", InitialSpawnDelay);
    record.Check(!Squads.empty(), "a wave without squads would never end");
    record.Check(GoldReward >= 0, "GoldReward must not be negative");
}

} // namespace Kitbag
