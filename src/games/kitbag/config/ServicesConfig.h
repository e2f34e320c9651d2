#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/config/QXCurrencyType.h"

namespace Kitbag {

/// The settings of the services that outlive scenes: adverts, the no-ads pack and the languages on offer.
struct ServicesConfig {
    int MinDaysBeforeInterstitial = 3;
    std::string NoAdsProductId;
    OrderedMap<QXCurrencyType, int> NoAdsRewards;
    std::string DefaultLanguage;
    /// Each language's own name for itself, by its code.
    OrderedMap<std::string, std::string> Languages;

    void Fields(Record& record) {
        record("MinDaysBeforeInterstitial", MinDaysBeforeInterstitial).Required("NoAdsProductId", NoAdsProductId);
        record("NoAdsRewards", NoAdsRewards)("DefaultLanguage", DefaultLanguage)("Languages", Languages);
        record.Check(Languages.Contains(DefaultLanguage), "DefaultLanguage is not among the Languages");
    }
};

} // namespace Kitbag
