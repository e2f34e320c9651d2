#pragma once

#include "engine/core/Record.h"
#include "framework/skilltree/SkillTreeConfig.h"
#include "games/road_duel/Namespaces.h"

#include <string>
#include <vector>

namespace RQ {

/// The road duel's skill tree as `content/road_duel/skilltree.json` holds it, bottom entry first. No class of this
/// game holds stats, so every entry works through its stored key, and writes the total of its key's entries so far.
struct RQSkillTreeTable {
    static constexpr const char* Path = "road_duel/skilltree.json";
    /// Bonuses of the player's tower costs are percentages, and a full discount would make towers free.
    static constexpr int MaxTowerCostDecrease = 99;

    struct Entry {
        Drune::SkillTreeUpgradeType UpgradeType = Drune::SkillTreeUpgradeType::Minor;
        std::string Description;
        /// A drawing of `road_duel/art/skilltree/`.
        std::string Icon;
        int Price = 0;
        std::string StoredIntKey;
        int StoredIntValue = 0;
        std::string UpgradeAmountText;
        std::string CumulativeAmountText;

        void Fields(Record& record);
    };

    std::vector<Entry> Entries;

    void Fields(Record& record);
    /// Paid in upgrade tokens; rows are numbered from 1.
    Drune::SkillTreeConfig ToConfig() const;
};

} // namespace RQ
