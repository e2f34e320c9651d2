/*
 * Picks an offer's store id for the platform, and keeps its used flag and the end of its limited
 * time in the store. Both keys are built from the store id, so the methods can be const while they
 * change what is stored. The end is fixed once: `StartExpireCountdown` works it out from the
 * configuration only when none is stored, and later calls read it back.
 */
#include "framework/shop/ShopOfferConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "framework/shop/ShopClock.h"

namespace Drune {
namespace {

#ifdef __IPHONE_OS_VERSION_MIN_REQUIRED
constexpr bool IsIPhone = true;
#else
constexpr bool IsIPhone = false;
#endif

// The suffix is part of what is saved on the device: with another one, flags that are already
// stored would no longer be found.
std::string UsedKey(const ShopOfferConfig& offer) {
    return offer.GetStoreID() + "_IsUsed";
}
std::string EndKey(const ShopOfferConfig& offer) {
    return offer.GetStoreID() + "_LimitedTime";
}

std::optional<DateTime> ParseExpireDate(std::string_view text) {
    return DateTime::Parse(text, "dd/MM/yyyy HH:mm:ss.ff", DateTimeKind::Local);
}

// A duration of 3600 ends one hour from this call, so the result has to be stored, or the end
// would move with each call. With neither a date nor a duration it is a default `DateTime`.
DateTime ConfiguredEnd(const ShopOfferConfig& offer) {
    if (offer.ExpireDateString.empty())
        return offer.OfferDuration > 0.f ? DateTime::Now().AddSeconds(offer.OfferDuration) : DateTime();
    Log::Info("[EXPIRE] date string: '{}'", offer.ExpireDateString);
    const DateTime end = ParseExpireDate(offer.ExpireDateString).value_or(DateTime());
    Log::Info("[EXPIRE] expires in {} hours", ToText((end - DateTime::Now()).TotalHours()));
    return end;
}

} // namespace

void ShopItemConfig::Fields(Record& record) {
    record("ItemName", ItemName)("ItemID", ItemID)("SpriteName", SpriteName)("IsLimited", IsLimited)("Amount", Amount);
}

ShopOfferConfig ShopOfferConfig::CloneConfig() const {
    ShopOfferConfig copy = *this;
    copy.ExpireDateString.clear();
    copy.qxCurrencyPlacementType = 0;
    return copy;
}

// The reference points into this offer and lives no longer than it does. Offers that share a
// product id also share their stored state.
const std::string& ShopOfferConfig::GetStoreID() const {
    const std::string& productId = IsIPhone ? IOSItemID : AndroidItemID;
    return productId.empty() ? OfferID : productId;
}

bool ShopOfferConfig::IsUsed() const {
    return Store::GetInt(UsedKey(*this)) == 1;
}

void ShopOfferConfig::SetIsUsed(bool isUsed) const {
    Store::SetInt(UsedKey(*this), isUsed ? 1 : 0);
}

std::int64_t ShopOfferConfig::StartExpireCountdown() const {
    if (const auto end = ShopClock::ReadEnd(EndKey(*this)))
        return *end;
    return ShopClock::WriteEnd(EndKey(*this), ConfiguredEnd(*this));
}

bool ShopOfferConfig::IsLimitedTimeFinished(bool startCountdown) const {
    if (const auto end = ShopClock::ReadEnd(EndKey(*this)))
        return *end < ShopClock::Now();
    // Without a stored end and with `startCountdown` false, the offer counts as unfinished and
    // nothing is written.
    return startCountdown && StartExpireCountdown() <= ShopClock::Now();
}

// Replaces an end that is already stored, which `StartExpireCountdown` would keep.
void ShopOfferConfig::ForceExpireOffer() const {
    ShopClock::WriteEnd(EndKey(*this), DateTime());
}

void ShopOfferConfig::Fields(Record& record) {
    record("OfferName", OfferName)("OfferID", OfferID)("AndroidItemID", AndroidItemID)("IOSItemID", IOSItemID);
    record("AttributionToken", AttributionToken)("SpriteName", SpriteName)("TemplateName", TemplateName);
    record("IsLimited", IsLimited)("OfferDuration", OfferDuration)("ExpireDateString", ExpireDateString);
    record("BuyMethod", BuyMethod)("HideInShop", HideInShop)("InGameCurrencyAmount", InGameCurrencyAmount);
    record("CurrencyName", CurrencyName)("InventoryTag", InventoryTag)("CalloutString", CalloutString);
    record("BonusPercentage", BonusPercentage)("ThemeColor", ThemeColor)("PrerequisiteOffers", PrerequisiteOffers);
    record("qxCurrencyPlacementType", qxCurrencyPlacementType)("AllItems", AllItems);
    // Uses the same parser as `ConfiguredEnd`, so both agree on which dates can be read.
    record.Check(ExpireDateString.empty() || ParseExpireDate(ExpireDateString),
                 "ExpireDateString is no date of the form 31/12/2030 23:59:59.00");
}

} // namespace Drune
