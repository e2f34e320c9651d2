/*
 * Finds a weapon's loadout entry and checks the loaded table.
 */
#include "games/kitbag/config/QXLoadoutConfig.h"

namespace Kitbag {

// The pointer leads into `LoadoutDatas` and dangles once that vector reallocates.
QXLoadoutData* QXLoadoutConfig::Find(QXPlaceableName weapon) {
    const auto entry = std::ranges::find(LoadoutDatas, weapon, &QXLoadoutData::WeaponName);
    return entry == LoadoutDatas.end() ? nullptr : &*entry;
}

void QXLoadoutConfig::Fields(Record& record) {
    record("UnlockCostByLevel", UnlockCostByLevel).Required("DiamondUnlockCost", DiamondUnlockCost);
    record.Required("LoadoutDatas", LoadoutDatas);
    for (const QXLoadoutData& entry : LoadoutDatas) {
        const std::string name = NameOf(entry.WeaponName);
        // `Find` stops at the first match, so a second entry for the same weapon gets the address
        // of the first and fails.
        record.Check(Find(entry.WeaponName) == &entry, name + " is listed twice");
        // Ten costs allow a highest level of 9.
        record.Check(entry.MaxLevel() < int(UnlockCostByLevel.size()), name + " has more levels than there are costs");
    }
}

} // namespace Kitbag
