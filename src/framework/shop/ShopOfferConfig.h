#pragma once

#include "engine/core/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Drune {
using namespace Engine;

struct ShopItemConfig {
    std::string ItemName;
    /// What the game grants.
    std::string ItemID;
    std::string SpriteName;
    /// Left out once any bought offer held an item of this id.
    bool IsLimited = false;
    int Amount = 0;

    ShopItemConfig CloneConfig() const { return *this; }
    void Fields(Record& record);
};

using ShopItems = std::vector<ShopItemConfig>;

/// One thing on sale. What happened to it is kept in the store under its store id, so all copies agree.
struct ShopOfferConfig {
    enum class PurchaseMethod { IAP, RewardedAd, InGameCurrency, Free };

    std::string OfferName;
    std::string OfferID;
    std::string AndroidItemID;
    std::string IOSItemID;
    std::string AttributionToken;
    std::string SpriteName;
    std::string TemplateName;
    /// Can be had only once.
    bool IsLimited = false;
    /// In seconds from the first time that its availability is checked.
    float OfferDuration = 0.f;
    /// A local time, "dd/MM/yyyy HH:mm:ss.ff". It wins over the duration.
    std::string ExpireDateString;
    PurchaseMethod BuyMethod = PurchaseMethod::IAP;
    bool HideInShop = false;
    int InGameCurrencyAmount = 0;
    std::string CurrencyName;
    std::string InventoryTag;
    std::string CalloutString;
    int BonusPercentage = -1;
    Color ThemeColor;
    /// Each must be bought or have expired first.
    std::vector<std::string> PrerequisiteOffers;
    /// The game's code for where a payment in its own currency was made.
    int qxCurrencyPlacementType = 0;
    ShopItems AllItems;

    /// The copy that listeners get: it has neither the expiry date nor the placement.
    ShopOfferConfig CloneConfig() const;
    const std::string& GetStoreID() const;

    bool IsUsed() const;
    void SetIsUsed(bool isUsed) const;

    bool HasLimitedTime() const { return OfferDuration > 0.f || !ExpireDateString.empty(); }
    /// Fixes the end unless it is stored already, and returns it.
    std::int64_t StartExpireCountdown() const;
    bool IsLimitedTimeFinished(bool startCountdown) const;
    /// The end itself, on the scale of `ShopClock::Now`.
    std::int64_t LimitedTimeRemaining() const { return StartExpireCountdown(); }
    void ForceExpireOffer() const;

    void Fields(Record& record);
};

ENUM_NAMES(ShopOfferConfig::PurchaseMethod, IAP, RewardedAd, InGameCurrency, Free)

using ShopOffers = std::vector<ShopOfferConfig>;

} // namespace Drune
