/*
 * Registers loaders for the shop's JSON tables and checks the offers and extras as they are read.
 * Register() has to run before the accessors, which fetch each table by the key it was registered
 * under. Loading the offers also asks for the extras, because the battle offers listed there must
 * exist among the shop's offers.
 */
#include "games/kitbag/shop/ShopTables.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "framework/shop/ShopLooks.h"
#include "games/kitbag/equipment/DruneEquipableItemMod.h"
#include "games/kitbag/equipment/EquipmentTables.h"
#include "games/kitbag/shop/ShopItemIds.h"

namespace Kitbag {
namespace {

constexpr const char* OffersPath = "kitbag/shop/offers.json";
constexpr const char* IconsPath = "kitbag/shop/icons.json";
constexpr const char* ExtrasPath = "kitbag/shop/extras.json";
constexpr const char* FreebiesPath = "kitbag/shop/freebies.json";

// Each item of each offer must carry an ID that the game can grant, so a misspelt one is reported
// with its offer while loading, not at a purchase.
void CheckItemIds(const ShopOffers& offers, const Record& record) {
    using namespace ShopItemIds;
    constexpr std::array known{Gem, UpgradeToken, EquipmentPack, StarterPackBundle, PremiumPackBundle};
    for (const ShopOfferConfig& offer : offers)
        for (const ShopItemConfig& item : offer.AllItems)
            record.Check(std::ranges::count(known, item.ItemID) > 0,
                         fmt::format("offer {}: unknown ItemID \"{}\"", offer.OfferID, item.ItemID));
}

// Extras() may load its own table here, in the middle of loading the offers, so ShopExtras must
// not ask for Shop() in turn while it loads.
void CheckBattleOffers(const ShopOffers& offers, const Record& record) {
    for (const std::string& id : ShopTables::Extras().BattleOffers)
        record.Check(std::ranges::count(offers, id, &ShopOfferConfig::OfferID) > 0,
                     fmt::format("there is no offer \"{}\", which the battle's diamond popup sells", id));
}

ShopConfigContainer LoadShop(Template<ShopUI> screen) {
    ShopConfigContainer shop{.shopTemplate = screen};
    Content::Read(OffersPath, [&shop](Record& record) {
        record.Value(shop);
        CheckItemIds(shop.config.AllOffers(), record);
        CheckBattleOffers(shop.config.AllOffers(), record);
    });
    ShopLooks::Load().Check(shop.config, fmt::format("content/{}", OffersPath));
    return shop;
}

} // namespace

void EquipmentPackOffer::Fields(Record& record) {
    record.Required("TitleKey", TitleKey).Required("DiamondPrice", DiamondPrice)("Reward", Reward);
    // A price of 0 passes; only negative ones fail the check.
    record.Check(DiamondPrice >= 0, "the DiamondPrice is negative");
    record.Check(Reward.ItemID == ShopItemIds::EquipmentPack && Reward.Amount > 0, "the Reward holds no equipment");
}

void ShopExtras::Fields(Record& record) {
    record("EquipmentUnlockLevel", EquipmentUnlockLevel)("EquipmentPacks", EquipmentPacks);
    record("RewardRarityWeights", RewardRarityWeights)("BattleOffers", BattleOffers);
    record.Check(!RewardRarityWeights.IsEmpty(), "there are no RewardRarityWeights");
    // Each rarity must be one the equipment tables know, and a weight of 0 fails too, so a rarity
    // that should not drop is left out of the list.
    for (const auto& [rarity, weight] : RewardRarityWeights)
        record.Check(EquipmentTables::Items().GetEquipableItemRarityConfig(rarity) && weight > 0.f,
                     fmt::format("RewardRarityWeights: rarity {} is unknown or has no weight", rarity));
}

void ShopTables::Register(Template<ShopUI> screen) {
    // Icons are registered under ShopLooks::IconSprites, not under their file path as the other
    // tables are.
    Assets::Register<ShopLooks::Icons>(ShopLooks::IconSprites,
                                       [] { return Content::Load<ShopLooks::Icons>(IconsPath); });
    Assets::Register<ShopExtras>(ExtrasPath, [] { return Content::Load<ShopExtras>(ExtrasPath); });
    Assets::Register<QXFreebiesConfig>(FreebiesPath, [] { return Content::Load<QXFreebiesConfig>(FreebiesPath); });
    Assets::Register<ShopConfigContainer>(OffersPath, [screen] { return LoadShop(screen); });
}

ShopConfigContainer& ShopTables::Shop() {
    return Assets::Load<ShopConfigContainer>(OffersPath);
}

const ShopExtras& ShopTables::Extras() {
    return Assets::Load<ShopExtras>(ExtrasPath);
}

const QXFreebiesConfig& ShopTables::Freebies() {
    return Assets::Load<QXFreebiesConfig>(FreebiesPath);
}

} // namespace Kitbag
