/*
 * Turns a hitpoint multiplier into the percentage of its description, and reads the stats' fields
 * from a record.
 */
#include "games/kitbag/equipment/DruneBaseEquipableItemRarityStat.h"

#include "engine/core/Log.h"
#include "engine/core/Record.h"

namespace Kitbag {

void DruneBaseEquipableItemRarityStat::Fields(Record& record) {
    record.Required("Icon", _icon).Required("DescriptionKey", _descriptionTranslationKey);
}

std::vector<FormatValue> DruneHitpointBuffEquipableItemRarityStat::GetDescriptionTranslationFormatValues() const {
    // A multiplier of 1.1 gives (1.1 - 1) * 100, about 10 in floating point; rounding makes it the
    // whole number in "Hitpoint +10%".
    return {RoundToInt((buffMultiplier - 1.f) * 100.f)};
}

std::string DruneHitpointBuffEquipableItemRarityStat::GetDescription() const {
    return FormatList("Hitpoint +{0}%", GetDescriptionTranslationFormatValues());
}

void DruneHitpointBuffEquipableItemRarityStat::ApplyStat() const {
    Log::Info("Hitpoint buff applied");
}

void DruneHitpointBuffEquipableItemRarityStat::Fields(Record& record) {
    DruneBaseEquipableItemRarityStat::Fields(record);
    // Unlike the two base fields, Bonus is not marked as required; buffMultiplier starts at 1.1.
    record("Bonus", buffMultiplier);
}

} // namespace Kitbag
