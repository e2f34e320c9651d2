#pragma once

#include "engine/core/OrderedMap.h"
#include "games/kitbag/equipment/DruneBaseEquipableItemRarityStat.h"

#include <memory>

namespace Kitbag {

/// Every rarity stat there is, under the names by which the items refer to them.
struct RarityStatTable {
    struct Entry {
        std::shared_ptr<DruneBaseEquipableItemRarityStat> Stat;

        void Fields(Record& record);
    };

    OrderedMap<std::string, Entry> Entries;

    void Transfer(Record& record);
};

} // namespace Kitbag
