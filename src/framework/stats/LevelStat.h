#pragma once

#include "framework/stats/StatBase.h"

namespace Drune {

/// A stat whose base depends on a level: a table, interpolated between its rows, and past the table a formula over
/// "level", "lastLevel" and "lastValue". Call `SetDirty` after changing either.
class LevelStat : public StatBase {
public:
    struct Entry {
        int level = 0;
        double value = 0.0;

        void Fields(Record& record);
    };

    /// 0 or less means unlimited.
    int _maxLevel = 0;
    /// In ascending order of level.
    std::vector<Entry> _levels;
    /// Empty means "lastValue".
    std::string _formula;

    LevelStat() = default;
    explicit LevelStat(std::vector<Entry> levels, std::string formula = {}, int maxLevel = 0)
        : _maxLevel(maxLevel), _levels(std::move(levels)), _formula(std::move(formula)) {}
    /// The copy stands at level 0.
    LevelStat(const LevelStat& other) : LevelStat(other._levels, other._formula, other._maxLevel) {}
    LevelStat& operator=(const LevelStat& other);

    int Level() const { return _level; }
    /// A level above the maximum is ignored.
    void SetLevel(int level);

    double BaseValue() const override;
    /// What `Value` would be at that level, modifiers included.
    double GetValueForLevel(int level) const { return StatCalculation(CalculateBaseValueForLevel(level)); }
    /// Throws `ParseException` when it needs the formula and that is faulty.
    double CalculateBaseValueForLevel(int level) const;

    /// `{"MaxLevel": 0, "Levels": [{"Level": 1, "Value": 10}], "Formula": "lastValue * 2"}`.
    void Fields(Record& record);

protected:
    void SetDirtyInternal() override;

private:
    double EvaluateFormula(int level, Entry last) const;
    void Validate(const Record& record) const;

    int _level = 0;
    mutable double _currentBaseValue = 0.0;
    mutable bool _dirtyBase = true;
};

} // namespace Drune
