/*
 * Works out a base value from a level, by interpolation within a table and by a formula past its
 * end. The base is cached apart from the final value: adding or removing a modifier leaves it,
 * while `SetDirty` voids both.
 */
#include "framework/stats/LevelStat.h"

#include "engine/core/Record.h"
#include "framework/formulas/Parser.h"
#include "framework/utils/DruneMath.h"

namespace Drune {
namespace {

Parser& StatParser() {
    static Parser parser;
    return parser;
}

double Interpolate(LevelStat::Entry from, LevelStat::Entry to, double level) {
    // From level 1, value 10 to level 3, value 30, level 2 lies halfway and gives 20. The caller
    // passes rows of different levels, so the divisor is not zero.
    return DruneMath::Lerp(from.value, to.value, (level - from.level) / (double(to.level) - from.level));
}

} // namespace

void LevelStat::Entry::Fields(Record& record) {
    record.Required("Level", level).Required("Value", value);
}

// The modifiers and listeners of this stat stay; only the authored data is taken over.
LevelStat& LevelStat::operator=(const LevelStat& other) {
    _maxLevel = other._maxLevel;
    _levels = other._levels;
    _formula = other._formula;
    _level = 0;
    SetDirty();
    return *this;
}

void LevelStat::SetLevel(int level) {
    // With a maximum of 5, level 6 is ignored; with a maximum of 0 it is accepted.
    if (level <= _maxLevel || (_maxLevel <= 0 && level >= 0)) {
        _level = level;
        SetDirty(true);
    }
}

double LevelStat::BaseValue() const {
    if (_dirtyBase) {
        _currentBaseValue = CalculateBaseValueForLevel(_level);
        _dirtyBase = false;
    }
    return _currentBaseValue;
}

double LevelStat::CalculateBaseValueForLevel(int level) const {
    level = std::clamp(level, 0, _maxLevel > 0 ? _maxLevel : std::numeric_limits<int>::max());
    // Below the first row the interpolation starts from level 0, value 0: a first row of level 4,
    // value 8 gives 2 at level 1.
    Entry previous;
    for (const Entry& row : _levels) {
        if (level <= row.level)
            return level == row.level ? row.value : Interpolate(previous, row, level);
        previous = row;
    }
    return EvaluateFormula(level, previous);
}

double LevelStat::EvaluateFormula(int level, Entry last) const {
    ExpressionContext& variables = StatParser().ExpressionContext();
    // The parser is shared by all level stats, so the variables are set anew before each
    // evaluation.
    variables["level"].Set(double(level));
    variables["lastLevel"].Set(double(last.level));
    variables["lastValue"].Set(last.value);
    return StatParser().ParseNumber(_formula.empty() ? "lastValue" : _formula).GetNumber();
}

void LevelStat::SetDirtyInternal() {
    StatBase::SetDirtyInternal();
    _dirtyBase = true;
}

void LevelStat::Fields(Record& record) {
    record("MaxLevel", _maxLevel)("Levels", _levels)("Formula", _formula);
    if (record.IsReading()) {
        Validate(record);
        SetDirty();
    }
}

void LevelStat::Validate(const Record& record) const {
    record.Check(std::ranges::is_sorted(_levels, {}, &Entry::level), "the levels must be in ascending order");
    try {
        // A trial run with zeros brings out a faulty formula on reading, not at the first level
        // past the table.
        EvaluateFormula(0, {});
    } catch (const ParseException& error) {
        record.Fail("the formula \"" + _formula + "\" is faulty: " + error.what());
    }
}

} // namespace Drune
