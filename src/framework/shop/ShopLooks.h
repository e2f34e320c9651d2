#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "framework/shop/ShopConfig.h"

namespace Drune {
using namespace Engine;

/// The templates and icons that a shop's configuration names. A game registers each template as a `Template<>` in its
/// folder, and its `Icons` as one asset.
struct ShopLooks {
    using Templates = OrderedMap<std::string, Template<>>;
    using Icons = OrderedMap<std::string, Sprite>;

    static constexpr const char* PageTemplates = "PageTemplates";
    static constexpr const char* PageSectionTemplates = "PageSectionTemplates";
    static constexpr const char* OfferTemplates = "OfferTemplates";
    static constexpr const char* IconSprites = "IconSprites";

    Templates ShopPageTemplateMap;
    Templates ShopSectionTemplateMap;
    Templates ShopOfferTemplateMap;
    Icons ShopIconMap;

    static void RegisterTemplate(std::string_view folder, std::string_view name, Template<> recipe);
    static ShopLooks Load();

    /// No sprite for an empty name.
    Sprite Icon(const std::string& spriteName) const;
    /// Throws a `RecordError` that names `source` when the configuration asks for a template or icon that is not here.
    void Check(const ShopConfig& config, std::string_view source) const;
};

} // namespace Drune
