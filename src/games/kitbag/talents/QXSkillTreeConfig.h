#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/config/QXTalentType.h"

namespace Kitbag {

/// The layout of the talent tree.
struct QXSkillTreeConfig {
    /// Written as a talent's name, or as "" for a gap.
    struct SkillTreeEntry {
        bool empty = false;
        QXTalentType type = QXTalentType::DamageIncrease;

        void Transfer(Record& record);
    };

    /// One row, with an entry for each column; a lock row has none.
    struct SkillTreeLine {
        std::vector<SkillTreeEntry> line;

        bool IsLock() const { return line.empty(); }
        void Transfer(Record& record) { record.Value(line); }
    };

    static constexpr const char* Path = "kitbag/talent-tree.json";

    std::vector<SkillTreeLine> Skills;
    /// For each lock row, how many cards must have been bought to open it.
    std::vector<int> LockLevels;
    /// What the first, second and later talents cost before there was a tree; the refund pays it back.
    std::vector<int> ResearchCosts;

    static void Register();
    static const QXSkillTreeConfig& Get();

    int RowCount() const { return int(Skills.size()); }
    int ColumnCount() const { return Skills.empty() ? 0 : int(Skills.front().line.size()); }

    void Fields(Record& record);
};

} // namespace Kitbag
