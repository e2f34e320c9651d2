#pragma once

#include "engine/render/Sprite.h"
#include "framework/stats/LevelStat.h"
#include "games/kitbag/config/QXTalentType.h"

namespace Kitbag {

/// One talent: its texts, its value and price by level, and the level that the player has bought.
struct QXTalentData {
    QXTalentType TalentType = QXTalentType::DamageIncrease;
    std::string TalentRewardTitle = "Boost Damage";
    std::string TalentRewardTitleTranslationKey;
    std::string TalentName = "Damage";
    std::string TalentNameTranslationKey;
    /// Unless the table names one, the icon of its type.
    Sprite TalentIcon;
    std::string TalentRewardInfo = "Congrats! Damage increased";
    std::string TalentRewardInfoTranslationKey;
    Drune::LevelStat LevelStat;
    Drune::LevelStat PriceStat;

    int Level() const;
    void SetLevel(int level) const;
    /// A talent counts in battle only once it is unlocked.
    bool IsUnlocked() const;
    void SetUnlocked(bool unlocked) const;

    float GetValue();
    std::string GetTalentEffectText();

    void Fields(Record& record);
};

} // namespace Kitbag
