#pragma once

#include "engine/scene/Template.h"
#include "framework/shop/ShopOfferConfig.h"

namespace Drune {
using namespace Engine;

class ShopUI;

/// A titled group of offers, of which it may show only a few at a time. Its rotation is stored under its name.
struct ShopPageSectionConfig {
    enum class SectionLayout { Vertical, Horizontal, Grid };

    static constexpr float NoRotationClock = -1.f;

    std::string SectionName;
    std::string SectionNameTranslationKey;
    SectionLayout Layout = SectionLayout::Vertical;
    std::string TemplateName;
    /// In seconds.
    float RotationDuration = NoRotationClock;
    int MaxItemPerRotation = -1;
    ShopOffers AllOffers;
    int GridMaxHorizontalCellCount = 3;

    bool Rotates() const { return MaxItemPerRotation > 0; }
    /// On the scale of `ShopClock::Now`. The first call begins a rotation.
    std::int64_t EndOfRotation() const;
    void ResetEndOfRotation() const;
    /// The store ids of the present rotation, each followed by a comma.
    std::string CachedOffers() const;
    void SetCachedOffers(std::string_view storeIds) const;

    void Fields(Record& record);
};

ENUM_NAMES(ShopPageSectionConfig::SectionLayout, Vertical, Horizontal, Grid)

struct ShopPageConfig {
    enum class PageLayout { Vertical, Horizontal };

    std::string PageName;
    std::string TemplateName;
    PageLayout Layout = PageLayout::Vertical;
    std::vector<ShopPageSectionConfig> AllSections;

    void Fields(Record& record);
};

ENUM_NAMES(ShopPageConfig::PageLayout, Vertical, Horizontal)

struct ShopConfig {
    std::vector<std::string> ShopItemIDs;
    std::vector<std::string> ShopOfferIDs;
    std::vector<ShopPageConfig> AllPages;

    /// Of all pages and sections, in order.
    ShopOffers AllOffers() const;
    void Fields(Record& record);
};

/// The asset that describes a game's shop.
struct ShopConfigContainer {
    Template<ShopUI> shopTemplate;
    ShopConfig config;
    /// For each of the game's currency codes, the place of its section among the available ones.
    std::vector<int> CurrencySectionIndices;

    void Fields(Record& record) { record.Required("config", config)("CurrencySectionIndices", CurrencySectionIndices); }
};

} // namespace Drune
