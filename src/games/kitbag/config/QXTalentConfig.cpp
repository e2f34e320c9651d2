/*
 * Looks up talents by type and gives their bonus in battle, on a table that `Fields` checks for
 * one entry per type.
 */
#include "games/kitbag/config/QXTalentConfig.h"

#include "engine/core/Record.h"

namespace Kitbag {

QXTalentData& QXTalentConfig::GetTalentData(QXTalentType talentType) {
    const auto talent = std::ranges::find(TalentDatas, talentType, &QXTalentData::TalentType);
    if (talent == TalentDatas.end())
        throw std::out_of_range("There is no talent " + NameOf(talentType) + '.');
    return *talent;
}

float QXTalentConfig::GetTalentBonus(QXTalentType talentType) {
    QXTalentData& talent = GetTalentData(talentType);
    // `GetValue` may move the entry's stat to the stored level, which is why the entry is taken by
    // reference and not copied.
    return talent.IsUnlocked() ? talent.GetValue() : 0.f;
}

void QXTalentConfig::Fields(Record& record) {
    record.Required("TalentDatas", TalentDatas);
    // Goes through the types and not the entries, so a missing talent is noticed as well as a
    // double one.
    for (QXTalentType type : ValuesOf<QXTalentType>())
        record.Check(std::ranges::count(TalentDatas, type, &QXTalentData::TalentType) == 1,
                     NameOf(type) + " needs exactly one entry");
}

} // namespace Kitbag
