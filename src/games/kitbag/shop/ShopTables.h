#pragma once

#include "framework/shop/ShopConfig.h"
#include "games/kitbag/shop/QXFreebiesConfig.h"

namespace Kitbag {

struct EquipmentPackOffer {
    std::string TitleKey;
    int DiamondPrice = 0;
    ShopItemConfig Reward;

    void Fields(Record& record);
};

/// What the game adds to the framework's description of the shop.
struct ShopExtras {
    /// The world from which the sections that hold equipment are shown.
    int EquipmentUnlockLevel = -1;
    std::vector<EquipmentPackOffer> EquipmentPacks;
    /// The chances of an item from a pack, by rarity index.
    OrderedMap<int, float> RewardRarityWeights;
    /// The ids of the offers in the battle's diamond popup.
    std::vector<std::string> BattleOffers;

    void Fields(Record& record);
};

/// The tables under `content/kitbag/shop/`. Each is read and checked on first use.
namespace ShopTables {

void Register(Template<ShopUI> screen);

ShopConfigContainer& Shop();
const ShopExtras& Extras();
const QXFreebiesConfig& Freebies();

} // namespace ShopTables

} // namespace Kitbag
