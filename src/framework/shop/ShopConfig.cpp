/*
 * Maps the shop's description to records, with checks on what it must hold, and keeps each
 * section's rotation state in the store. Pages hold sections and sections hold offers, which
 * `ShopConfig::AllOffers` flattens into one list.
 */
#include "framework/shop/ShopConfig.h"

#include "engine/store/Store.h"
#include "framework/shop/ShopClock.h"

namespace Drune {
namespace {

// A section named "Daily" uses "Daily_EndOfRotation". Sections that share a name share their
// rotation, and a renamed one starts anew.
std::string EndKey(const ShopPageSectionConfig& section) {
    return section.SectionName + "_EndOfRotation";
}
std::string CacheKey(const ShopPageSectionConfig& section) {
    return section.SectionName + "_CachedOffers";
}

} // namespace

std::int64_t ShopPageSectionConfig::EndOfRotation() const {
    if (RotationDuration == NoRotationClock)
        return 0;
    if (const auto end = ShopClock::ReadEnd(EndKey(*this)))
        return *end;
    // With a duration of 3600, a first call at second 1000 stores and returns 4600. Later calls
    // return 4600 even once it has passed, until `ResetEndOfRotation` removes it.
    return ShopClock::WriteEnd(EndKey(*this), DateTime::Now().AddSeconds(RotationDuration));
}

void ShopPageSectionConfig::ResetEndOfRotation() const {
    Store::DeleteKey(EndKey(*this));
}

std::string ShopPageSectionConfig::CachedOffers() const {
    return Store::GetString(CacheKey(*this));
}

void ShopPageSectionConfig::SetCachedOffers(std::string_view storeIds) const {
    Store::SetString(CacheKey(*this), storeIds);
}

void ShopPageSectionConfig::Fields(Record& record) {
    record("SectionName", SectionName)("SectionNameTranslationKey", SectionNameTranslationKey)("Layout", Layout);
    record("TemplateName", TemplateName)("RotationDuration", RotationDuration);
    record("MaxItemPerRotation", MaxItemPerRotation)("AllOffers", AllOffers);
    record("GridMaxHorizontalCellCount", GridMaxHorizontalCellCount);
    // Only a grid uses the column count here, so other layouts pass with any value.
    record.Check(Layout != SectionLayout::Grid || GridMaxHorizontalCellCount > 0, "a grid needs at least one column");
}

void ShopPageConfig::Fields(Record& record) {
    record("PageName", PageName)("TemplateName", TemplateName)("Layout", Layout)("AllSections", AllSections);
}

ShopOffers ShopConfig::AllOffers() const {
    ShopOffers offers;
    // An offer listed in two sections appears twice.
    for (const ShopPageConfig& page : AllPages)
        for (const ShopPageSectionConfig& section : page.AllSections)
            offers.insert(offers.end(), section.AllOffers.begin(), section.AllOffers.end());
    return offers;
}

void ShopConfig::Fields(Record& record) {
    record("ShopItemIDs", ShopItemIDs)("ShopOfferIDs", ShopOfferIDs)("AllPages", AllPages);
    record.Check(!AllPages.empty(), "a shop needs at least one page");
}

} // namespace Drune
