/*
 * Loads the talent tree's layout and checks that it can be played through to the top. Fields()
 * reads the rows, then checks the shape, the locks and the talents in that order; the later checks
 * index by column and by lock and count on the shape being right.
 */
#include "games/kitbag/talents/QXSkillTreeConfig.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "games/kitbag/config/QXTalentConfig.h"
#include "games/kitbag/config/Tables.h"

#include <map>

namespace Kitbag {
namespace {

using Entry = QXSkillTreeConfig::SkillTreeEntry;
using Row = QXSkillTreeConfig::SkillTreeLine;

void CheckShape(const QXSkillTreeConfig& tree, const Record& record) {
    record.Check(tree.ColumnCount() >= 2, "the first row of Skills needs at least two columns");
    for (const Row& row : tree.Skills)
        record.Check(row.IsLock() || std::ssize(row.line) == tree.ColumnCount(),
                     "each row of Skills is either empty or as long as the first");
    record.Check(std::ranges::count_if(tree.Skills, &Row::IsLock) == std::ssize(tree.LockLevels),
                 "LockLevels needs one number for each empty row of Skills");
}

void CheckLocksCanOpen(const QXSkillTreeConfig& tree, const Record& record) {
    std::ptrdiff_t cards = 0;
    for (std::size_t lock = 0; const Row& row : tree.Skills) {
        cards += std::ranges::count(row.line, false, &Entry::empty);
        // Cards from all columns count towards a lock. With 5 cards before it, a lock may ask for
        // 5 but not for 6, or the tree would stop there.
        if (row.IsLock())
            record.Check(tree.LockLevels[lock++] <= cards, "a lock asks for more cards than there are before it");
    }
}

/// A card's level is counted within its column, so a second column would set the talent back.
void CheckTalents(const QXSkillTreeConfig& tree, const Record& record) {
    std::map<QXTalentType, int> columns;
    std::map<QXTalentType, int> levels;
    for (const Row& row : tree.Skills)
        for (int column = 0; column < std::ssize(row.line); ++column) {
            const auto [empty, type] = row.line[column];
            if (empty)
                continue;
            // emplace() keeps the first column stored for a talent, so a card in another column
            // compares unequal.
            record.Check(columns.emplace(type, column).first->second == column, NameOf(type) + " is in two columns");
            // A talent with a maximum level of 3 may have three cards; a fourth would stand for a
            // level that does not exist.
            record.Check(++levels[type] <= Tables::Talents().GetTalentData(type).LevelStat._maxLevel,
                         NameOf(type) + " has more cards than levels");
        }
}

} // namespace

void QXSkillTreeConfig::Register() {
    Assets::Register<QXSkillTreeConfig>(Path, [] { return Content::Load<QXSkillTreeConfig>(Path); });
}

const QXSkillTreeConfig& QXSkillTreeConfig::Get() {
    return Assets::Load<QXSkillTreeConfig>(Path);
}

// When reading, the value is taken twice: first as text, to see whether it is a gap, then as a
// talent. A gap leaves type as it was.
void QXSkillTreeConfig::SkillTreeEntry::Transfer(Record& record) {
    std::string name = empty ? "" : NameOf(type);
    record.Value(name);
    empty = name.empty();
    if (!empty && record.IsReading())
        record.Value(type);
}

void QXSkillTreeConfig::Fields(Record& record) {
    record.Required("Skills", Skills)("LockLevels", LockLevels)("ResearchCosts", ResearchCosts);
    CheckShape(*this, record);
    CheckLocksCanOpen(*this, record);
    CheckTalents(*this, record);
}

} // namespace Kitbag
