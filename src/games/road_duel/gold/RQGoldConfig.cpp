/*
 * Maps a hero's gold settings to a record and, on reading, checks that the income interval is
 * above 0 and that each tower cost has a value for level 0.
 */
#include "games/road_duel/gold/RQGoldConfig.h"

#include "engine/core/Record.h"

namespace RQ {
namespace {

void CheckStartsAtZero(Record& record, const char* name, const LevelStat& cost) {
    // Without rows there must be a formula; with rows only the first is tested, so a table that
    // begins at level 1 fails even if it also has a formula.
    const bool startsAtZero = cost._levels.empty() ? !cost._formula.empty() : cost._levels.front().level == 0;
    record.Check(startsAtZero, std::string(name) + " needs a row for level 0, or a formula and no rows");
}

} // namespace

void RQGoldConfig::Fields(Record& record) {
    record("PassiveIncome", PassiveIncome)("PassiveIncomeInterval", PassiveIncomeInterval)("StartingGold",
                                                                                           StartingGold);
    record.Required("CoinTowerCost", CoinTowerCost)
        .Required("AttackTowerCost", AttackTowerCost)
        .Required("SlowTowerCost", SlowTowerCost);
    if (!record.IsReading())
        return;
    record.Check(PassiveIncomeInterval > 0.f, "PassiveIncomeInterval must be above 0");
    CheckStartsAtZero(record, "CoinTowerCost", CoinTowerCost);
    CheckStartsAtZero(record, "AttackTowerCost", AttackTowerCost);
    CheckStartsAtZero(record, "SlowTowerCost", SlowTowerCost);
}

} // namespace RQ
