/*
 * Registers the recipes from which the shop is put together at run time: a screen, a page,
 * sections and offer cards. Each recipe is stored under a name and takes the parent to build
 * under. Pages hold sections and sections hold cards, and the links between them are the container
 * fields set here. Sections differ mostly in a small look structure, so a new variant usually
 * needs one more registration and no new builder. The names are what the shop's tables refer to,
 * so a rename must be made on both sides.
 */
#include "games/kitbag/scenes/shop/ShopTemplates.h"

#include "framework/shop/ShopLooks.h"
#include "framework/shop/ShopPageUI.h"
#include "framework/shop/ShopUI.h"
#include "games/kitbag/scenes/menu/LoadoutPackBuilder.h"
#include "games/kitbag/scenes/shop/FreebiesBuilder.h"
#include "games/kitbag/scenes/shop/OfferCards.h"
#include "games/kitbag/shop/QXIAPShopScroll.h"
#include "games/kitbag/shop/QXShopSectionUI.h"
#include "games/kitbag/shop/ShopTables.h"

namespace Kitbag {
namespace {

using SectionLayout = ShopPageSectionConfig::SectionLayout;

constexpr float SectionSpacing = 24.f;
constexpr float CardSpacing = 16.f;
/// Between the rows of a grid, where the tags stand out.
constexpr float RowSpacing = 32.f;
constexpr float HeaderHeight = 140.f;
constexpr float TimerHeight = 76.f;
constexpr float SideMargin = 20.f;
/// A page adds 200 to its length; this takes most of that empty floor back.
constexpr Insets PagePadding{.Top = ShopAwningHeight, .Bottom = -150.f};

// The defaults describe a plain blue vertical list without a timer, so a registration names just
// what differs from that.
struct SectionLook {
    SectionLayout layout = SectionLayout::Vertical;
    Hue hue = Hue::Blue;
    bool hasTimer = false;
    bool holdsEquipment = false;
};

ShopUI& AddShopScreen(SceneObject& parent) {
    RectTransform& root = AddBox(parent, "Screen");
    auto& screen = root.Add<ShopUI>();
    screen.PageContainer = root;
    return screen;
}

// The scroll component and the page share the list's root and the same view. Of the 200 that a
// page adds to its length, the bottom padding of -150 leaves 50.
ShopPageUI& AddPage(SceneObject& parent) {
    const ScrollParts list = AddScrollList(parent, "Page", Stretched(), SectionSpacing, PagePadding);
    // The page works out its own length.
    list.Content.Get<SizeFitter>()->SetEnabled(false);
    list.Root.Add<QXIAPShopScroll>()._scrollView = list.View;
    auto& page = list.Root.Add<ShopPageUI>();
    page.SectionContainer = list.Content;
    page.scroll = list.View;
    return page;
}

// Vertical is the fallback for a layout that is neither grid nor horizontal. Rows and columns
// start at the top, so spare room gathers below the cards.
RectTransform& AddOfferContainer(RectTransform& section, SectionLayout layout, const Spot& spot) {
    if (layout == SectionLayout::Grid)
        return AddGrid(section, "Offers", spot, {.spacing = {CardSpacing, RowSpacing}});
    if (layout == SectionLayout::Horizontal)
        return AddRow(section, "Offers", spot, CardSpacing, Anchor::Top);
    return AddColumn(section, "Offers", spot, CardSpacing, Anchor::Top);
}

/// It has no height until it is set up, so that one that stays locked adds none to the page.
QXShopSectionUI& AddSection(SceneObject& parent, const SectionLook& look) {
    // Offers start 140 below the section's top, or 140 + 76 = 216 with a timer, which leaves the
    // counter a strip of its own under the ribbon.
    const float top = HeaderHeight + (look.hasTimer ? TimerHeight : 0.f);
    const float bottom = look.layout == SectionLayout::Horizontal ? 28.f : 8.f;
    // Pivoted at the top, so that a section grows downwards when it gets its height.
    RectTransform& root = AddBox(parent, "Section", Sized(WideCardWidth, 0.f)).SetPivot(Anchor::Top);
    // The well starts a little above the ribbon's middle, so the ribbon straddles its upper edge.
    AddWell(root, "Back", Stretched(0.f, RibbonHeight / 2.f - 12.f, 0.f, 0.f));
    auto& section = root.Add<QXShopSectionUI>();
    section.TitleText = AddRibbon(root, "Ribbon", TopBand(0.f, RibbonHeight, 130.f), Translated(""), look.hue).Text;
    section.TitleTextTranslator = TranslatorOf(section.TitleText);
    section.OfferContainer = AddOfferContainer(root, look.layout, Stretched(SideMargin, top, SideMargin, bottom));
    if (look.hasTimer)
        section.RemainingTime =
            AddCounter(root, "Timer", At(Anchor::Top, {0.f, -164.f}, {300.f, 64.f}), "kitbag/art/icons/clock").Value;
    // Other sections keep the component's own unlock level.
    if (look.holdsEquipment)
        section._unlockLevel = ShopTables::Extras().EquipmentUnlockLevel;
    return section;
}

/// For cards that have ribbons of their own.
QXShopSectionUI& AddBareSection(SceneObject& parent) {
    RectTransform& root = AddBox(parent, "Section", Sized(WideCardWidth, 0.f)).SetPivot(Anchor::Top);
    auto& section = root.Add<QXShopSectionUI>();
    section.OfferContainer = AddOfferContainer(root, SectionLayout::Vertical, Stretched());
    return section;
}

// The look is captured by value, because the recipe runs after this function has returned and a
// reference to the parameter would dangle.
void RegisterSection(std::string_view name, SectionLook look) {
    ShopLooks::RegisterTemplate(ShopLooks::PageSectionTemplates, name,
                                [look](SceneObject& parent) -> Component& { return AddSection(parent, look); });
}

// BareList is registered directly, since its builder takes no look and already has the shape of a
// recipe.
void RegisterSections() {
    RegisterSection("GreenList", {.hue = Hue::Green});
    ShopLooks::RegisterTemplate(ShopLooks::PageSectionTemplates, "BareList", AddBareSection);
    RegisterSection("BlueGrid", {.layout = SectionLayout::Grid});
    RegisterSection("PurpleGrid", {.layout = SectionLayout::Grid, .hue = Hue::Purple});
    RegisterSection("TimedRow", {.layout = SectionLayout::Horizontal, .hue = Hue::Red, .hasTimer = true});
    RegisterSection("EquipmentList", {.holdsEquipment = true});
    RegisterSection("SpecialsList", {.hue = Hue::Red, .holdsEquipment = true});
}

// The return type is spelled out because a lambda would otherwise deduce a value and try to copy
// the component.
Template<> CurrencyCard(Hue hue) {
    return [hue](SceneObject& parent) -> Component& { return AddOfferCard(parent, hue); };
}

// The pack is built on a carrier card of the same height, since the shop expects an offer
// component on the card and the pack does its own selling. The flag picks between the starter and
// the premium pack.
Template<> LoadoutPackCard(bool isPremium) {
    return [isPremium](SceneObject& parent) -> SceneObject& {
        RectTransform& carrier = AddCarrierCard(parent, LoadoutPackSize.y);
        AddShopLoadoutPack(carrier, isPremium);
        return carrier;
    };
}

void RegisterCards() {
    const std::pair<std::string_view, Template<>> cards[] = {
        {"DiamondCard", CurrencyCard(Hue::Blue)},
        {"TokenCard", CurrencyCard(Hue::Purple)},
        {"DailyCard", AddDailyCard},
        {"BundleCard", AddBundleCard},
        {"TimedCard", AddTimedCard},
        {"Freebies", AddFreebiesCard},
        {"EquipmentPacks", AddEquipmentPacksCard},
        {"StarterPack", LoadoutPackCard(false)},
        {"PremiumPack", LoadoutPackCard(true)},
    };
    for (const auto& [name, recipe] : cards)
        ShopLooks::RegisterTemplate(ShopLooks::OfferTemplates, name, recipe);
}

} // namespace

// Page, sections and cards are registered before the tables, so the names in the tables already
// have recipes by then.
void RegisterShop() {
    ShopLooks::RegisterTemplate(ShopLooks::PageTemplates, "Page", AddPage);
    RegisterSections();
    RegisterCards();
    ShopTables::Register(AddShopScreen);
}

} // namespace Kitbag
