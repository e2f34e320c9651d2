#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/config/QXCurrencyType.h"

namespace Kitbag {

/// What a revive costs, and what the offer beside it grants.
struct ReviveConfig {
    /// In diamonds, by wave index.
    std::vector<int> Costs;
    std::string OfferProductId;
    OrderedMap<QXCurrencyType, int> OfferRewards;

    static void Register();
    static const ReviveConfig& Get();

    void Fields(Record& record);
};

} // namespace Kitbag
