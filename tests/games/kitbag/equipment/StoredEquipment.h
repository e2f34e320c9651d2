/*
 * Reads the saved equipment back for tests and prints item kinds legibly when a check fails.
 */
#pragma once

#include "engine/store/Store.h"
#include "games/kitbag/equipment/DruneEquipableItemModuleState.h"

namespace Kitbag {

using Kinds = std::vector<DruneEquipableItemSlotEntry>;

// Parses the stored text without the completing and clamping of LoadInventoryState, so tests see
// exactly what was saved.
inline DruneEquipableItemModuleState StoredEquipment() {
    return FromJson<DruneEquipableItemModuleState>(Store::GetString(DruneEquipableItemModuleState::StoreKey));
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// entry type.
inline void PrintTo(const DruneEquipableItemSlotEntry& kind, std::ostream* out) {
    *out << kind.ItemConfigID << '_' << kind.RarityIndex;
}

} // namespace Kitbag
