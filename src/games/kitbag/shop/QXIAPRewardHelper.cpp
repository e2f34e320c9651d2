/*
 * Pays out what a shop purchase contains. A successful attempt arrives through
 * PurchaseAttemptEvent, its items go through Grant one by one, and the shop is rebuilt afterwards.
 * Diamonds and tokens are added to the currency and shown as a burst, equipment is drawn at random
 * and shown on the reward screen, and the two bundles upgrade loadout cards. OnWake must come
 * first, since it creates the rarity picker that equipment needs.
 */
#include "games/kitbag/shop/QXIAPRewardHelper.h"

#include "engine/core/Log.h"
#include "framework/shop/ShopController.h"
#include "framework/utils/ListExtensions.h"
#include "games/kitbag/economy/CurrencyBurst.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/loadout/QXShopLoadoutPack.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/shop/QXShopItemRewardUI.h"
#include "games/kitbag/shop/ShopItemIds.h"

namespace Kitbag {
namespace {

constexpr int DebugItemCount = 10;

} // namespace

void QXIAPRewardHelper::OnWake() {
    ShopController::PurchaseAttemptEvent.Subscribe(this, &QXIAPRewardHelper::OnPurchaseComplete);
    // The weights have to be filled in by now, as the picker is made from them here.
    _rarityRandomizer.emplace(_rewardRarityWeights);
}

void QXIAPRewardHelper::OnPurchaseComplete(const ShopOfferConfig* config, const ShopItems& items, bool result) {
    if (!result)
        return;
    // The items are paid for: one that fails must not take the others with it.
    for (const ShopItemConfig& item : items)
        Guarded([&] { Grant(item, config); });
    ShopController::ReBuildShop();
}

void QXIAPRewardHelper::Grant(const ShopItemConfig& item, const ShopOfferConfig* offer) {
    // Both currencies need the offer for its id. Without one they match no branch and grant
    // nothing, as does an unknown item id.
    if (item.ItemID == ShopItemIds::Gem && offer)
        GrantDiamonds(item.Amount, offer->OfferID);
    else if (item.ItemID == ShopItemIds::UpgradeToken && offer)
        GrantTokens(item.Amount, offer->OfferID);
    else if (item.ItemID == ShopItemIds::EquipmentPack)
        CreateIAPEquipmentReward(item.Amount);
    else if (item.ItemID == ShopItemIds::StarterPackBundle)
        QXMainMenu::Instance->StarterPack->UpgradeLoadoutCards();
    else if (item.ItemID == ShopItemIds::PremiumPackBundle)
        QXMainMenu::Instance->PremiumPack->UpgradeLoadoutCards();
}

void QXIAPRewardHelper::GrantDiamonds(int amount, const std::string& offerId) {
    Log::Info("PURCHASE GEM {}", amount);
    QXCurrencyManager::AddCurrency(QXCurrencyType::Diamond, amount, {}, QXCurrencyType::IAP,
                                   QXCurrencyPlacement::GemPack, offerId);
    PlayPurchaseBurst(*this, QXCurrencyType::Diamond, amount, _gemSprite, _gemRect);
}

void QXIAPRewardHelper::GrantTokens(int amount, const std::string& offerId) {
    Log::Info("PURCHASE TOKEN {}", amount);
    QXCurrencyManager::AddCurrency(QXCurrencyType::Token, amount, {}, QXCurrencyType::IAP,
                                   QXCurrencyPlacement::TokenPack, offerId);
    PlayPurchaseBurst(*this, QXCurrencyType::Token, amount, _tokenSprite, _tokenRect);
}

// Draws config and rarity separately, so one pair can come up twice; it then makes two entries of
// amount 1 and raises the same inventory amount twice.
void QXIAPRewardHelper::CreateIAPEquipmentReward(int count) {
    DruneEquipableItemManager& equipment = *DruneEquipableItemManager::Instance();
    std::vector<QXChestEquipmentRewardData> rewards;
    for (int i = 0; i < count; ++i) {
        rewards.push_back(
            {ListExtensions::GetRandom(equipment.Mod->AllItemConfigs).ConfigID, _rarityRandomizer->GetRandomItem(), 1});
        ++equipment.State.FindEntry(rewards.back().ConfigID, rewards.back().RarityIndex)->Amount;
        // Saved within the loop, so the items drawn so far are kept if a later one fails.
        equipment.State.SaveInventoryState();
    }
    // The items are already in the inventory, so the screen only has to show them.
    _shopItemRewardUI->OpenUI(rewards);
}

void QXIAPRewardHelper::DebugIAPRewards() {
    CreateIAPEquipmentReward(DebugItemCount);
}

} // namespace Kitbag
