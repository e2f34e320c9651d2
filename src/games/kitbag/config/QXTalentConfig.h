#pragma once

#include "games/kitbag/config/QXTalentData.h"

namespace Kitbag {

/// The table of talents, with one entry for each type.
struct QXTalentConfig {
    std::vector<QXTalentData> TalentDatas;

    QXTalentData& GetTalentData(QXTalentType talentType);
    /// 0 until the talent is unlocked.
    float GetTalentBonus(QXTalentType talentType);

    void Fields(Record& record);
};

} // namespace Kitbag
