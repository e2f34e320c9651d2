/*
 * Turns the records of the rarity stat table into stat objects. The "Class" field of an entry
 * picks a maker from a fixed map, the maker creates the concrete stat with its default values, and
 * that stat then reads its own fields from the same record.
 */
#include "games/kitbag/equipment/RarityStatTable.h"

#include "games/kitbag/equipment/RarityStats.h"

namespace Kitbag {
namespace {

using StatPointer = std::shared_ptr<DruneBaseEquipableItemRarityStat>;

template <class Stat>
StatPointer Make() {
    return std::make_shared<Stat>();
}

// A new stat class needs a line here before the table can use it; the key is the exact text
// expected in "Class".
const OrderedMap<std::string_view, StatPointer (*)()> MakersByClass{
    {"DruneHitpointBuffEquipableItemRarityStat", Make<DruneHitpointBuffEquipableItemRarityStat>},
    {"QXCastleHPFlatRarityStat", Make<QXCastleHPFlatRarityStat>},
    {"QXCastleHPRegenRarityStat", Make<QXCastleHPRegenRarityStat>},
    {"QXDiamondPerWaveRarityStat", Make<QXDiamondPerWaveRarityStat>},
    {"QXFreeReviveRarityStat", Make<QXFreeReviveRarityStat>},
    {"QXFreeRollRarityStat", Make<QXFreeRollRarityStat>},
    {"QXFreeSlotRarityStat", Make<QXFreeSlotRarityStat>},
    {"QXGoldPerWaveRarityStat", Make<QXGoldPerWaveRarityStat>},
    {"QXSoldierDamageRarityStat", Make<QXSoldierDamageRarityStat>},
    {"QXSoldierHPRarityStat", Make<QXSoldierHPRarityStat>},
    {"QXSoldierSpawnRateRarityStat", Make<QXSoldierSpawnRateRarityStat>},
    {"QXStartingGoldRarityStat", Make<QXStartingGoldRarityStat>},
};

} // namespace

void RarityStatTable::Entry::Fields(Record& record) {
    std::string className;
    record.Required("Class", className);
    // Comes before the lookup, so that an unknown name is reported with its text.
    record.Check(MakersByClass.Contains(className), "unknown class \"" + className + '"');
    Stat = MakersByClass.At(className)();
    Stat->Fields(record);
}

void RarityStatTable::Transfer(Record& record) {
    record.Value(Entries);
}

} // namespace Kitbag
