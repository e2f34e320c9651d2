/*
 * Ties the revive prices and the offer to one asset path and checks them as they are read.
 * Register supplies the loader for that path and Get asks for the same path, so Register comes
 * first.
 */
#include "games/kitbag/run/ReviveConfig.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/Tables.h"

namespace Kitbag {
namespace {

constexpr const char* Path = "kitbag/revive.json";

} // namespace

void ReviveConfig::Register() {
    Assets::Register<ReviveConfig>(Path, [] { return Content::Load<ReviveConfig>(Path); });
}

const ReviveConfig& ReviveConfig::Get() {
    return Assets::Load<ReviveConfig>(Path);
}

void ReviveConfig::Fields(Record& record) {
    record.Required("Costs", Costs).Required("OfferProductId", OfferProductId)("OfferRewards", OfferRewards);
    record.Check(std::ranges::all_of(Costs, [](int cost) { return cost >= 0; }), "a cost is negative");
    // One price list serves every world, so it must reach the longest: worlds of 10 and 15 waves
    // need at least 15 prices.
    for (const QXWaveConfig& world : Tables::Worlds())
        record.Check(Costs.size() >= world.Waves.size(), "Costs needs a price for every wave of " + world.WorldName);
    for (const auto& [currency, amount] : OfferRewards)
        record.Check(currency != QXCurrencyType::None && currency != QXCurrencyType::IAP && amount > 0,
                     "OfferRewards takes positive amounts of Gold, Diamond and Token");
}

} // namespace Kitbag
