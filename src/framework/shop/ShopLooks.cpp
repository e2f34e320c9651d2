/*
 * Loads the templates of three asset folders into maps keyed by name, and checks a shop
 * configuration against them. `RegisterTemplate` has to come before `Load`, since a map holds only
 * what its folder listed at that moment. `Check` walks the pages, sections and offers and stops
 * with an exception at the first name that it cannot find.
 */
#include "framework/shop/ShopLooks.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Drune {
namespace {

ShopLooks::Templates LoadTemplates(std::string_view folder) {
    // The key is the path without its folder and the slash: "OfferTemplates/Big" is stored as
    // "Big", the form that a configuration uses.
    ShopLooks::Templates templates;
    for (const std::string& path : Assets::PathsIn(folder))
        templates[path.substr(folder.size() + 1)] = Assets::Load<Template<>>(path);
    return templates;
}

void CheckName(bool isKnown, std::string_view place, std::string_view kind, std::string_view name) {
    if (!isKnown)
        throw RecordError(fmt::format("{}: unknown {} \"{}\"", place, kind, name));
}

void CheckTemplate(const ShopLooks::Templates& templates, std::string_view place, const std::string& name) {
    CheckName(templates.Contains(name), place, "template", name);
}

// An empty name passes here, because `Icon` answers it with an empty sprite. A template has no
// such default.
void CheckIcon(const ShopLooks& looks, std::string_view place, const std::string& name) {
    CheckName(name.empty() || looks.ShopIconMap.Contains(name), place, "icon", name);
}

// A hidden offer gets no card, so its template name is not looked at, but its icons still have to
// exist.
void CheckOffer(const ShopLooks& looks, std::string_view place, const ShopOfferConfig& offer) {
    if (!offer.HideInShop)
        CheckTemplate(looks.ShopOfferTemplateMap, place, offer.TemplateName);
    CheckIcon(looks, place, offer.SpriteName);
    for (const ShopItemConfig& item : offer.AllItems)
        CheckIcon(looks, place, item.SpriteName);
}

} // namespace

void ShopLooks::RegisterTemplate(std::string_view folder, std::string_view name, Template<> recipe) {
    Assets::Register<Template<>>(fmt::format("{}/{}", folder, name), [recipe] { return recipe; });
}

ShopLooks ShopLooks::Load() {
    // The values follow the order of the fields in `ShopLooks`. The first three have the same
    // type, so a swap would compile and put templates in the wrong map.
    return {LoadTemplates(PageTemplates), LoadTemplates(PageSectionTemplates), LoadTemplates(OfferTemplates),
            Assets::Load<Icons>(IconSprites)};
}

Sprite ShopLooks::Icon(const std::string& spriteName) const {
    return ShopIconMap.Contains(spriteName) ? ShopIconMap.At(spriteName) : Sprite();
}

void ShopLooks::Check(const ShopConfig& config, std::string_view source) const {
    for (const ShopPageConfig& page : config.AllPages) {
        CheckTemplate(ShopPageTemplateMap, fmt::format("{}: page {}", source, page.PageName), page.TemplateName);
        for (const ShopPageSectionConfig& section : page.AllSections)
            CheckTemplate(ShopSectionTemplateMap, fmt::format("{}: section {}", source, section.SectionName),
                          section.TemplateName);
    }
    for (const ShopOfferConfig& offer : config.AllOffers())
        CheckOffer(*this, fmt::format("{}: offer {}", source, offer.OfferID), offer);
}

} // namespace Drune
