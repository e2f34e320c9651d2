/*
 * Builds a small shop out of plain parts, with a store and remote texts under the test's control.
 * The constructor registers templates and assets and creates the core; a test then sells offers,
 * starts the shop and reads the screen through the lookup helpers. The configuration and the two
 * fakes belong to the fixture and outlast each shop, which is how repeated visits can be played
 * through.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/DruneCore.h"
#include "framework/core/managers/DummyManagers.h"
#include "framework/shop/ShopController.h"
#include "framework/shop/ShopOfferUI.h"
#include "framework/shop/ShopPageUI.h"
#include "framework/shop/ShopUI.h"
#include "support/EngineTest.h"

namespace Drune {
using namespace Engine;

/// A store that answers when the test says so, and a purse.
struct FakeShopHost : Component, IShopHost {
    bool IsStoreReady() const override { return IsReady; }
    // Keeps the callback instead of calling it, so the test decides when and how the purchase
    // ends. Another purchase replaces it, and just the latest can be answered.
    void BuyProduct(const std::string&, Callback onResult) override { Answer = onResult; }
    int Balance() const override { return Purse; }
    // Pays without looking at the balance. Refusing an offer that costs too much is left to the
    // caller; 9 less a price of 10 would simply become -1.
    void PayFor(const ShopOfferConfig& offer) override { Purse -= offer.InGameCurrencyAmount; }

    // Ready by default. A test that wants a late store must clear this before the shop starts.
    bool IsReady = true;
    int Purse = 0;
    Callback Answer;
};

struct FakeRemoteTexts : Component, DummyRemoteConfigManager {
    std::string GetString(std::string_view key, std::string fallback) const override {
        // A key the test has not set gives the caller's fallback, so a test sets just the texts it
        // cares about.
        return Texts.Contains(std::string(key)) ? Texts.At(std::string(key)) : fallback;
    }

    OrderedMap<std::string, std::string> Texts;
};

/// A shop of one page in plain templates: cards of 100 by 200, 10 apart, in sections with margins of 20 and 50.
class ShopFixture : public EngineTest {
protected:
    using Method = ShopOfferConfig::PurchaseMethod;
    using SectionLayout = ShopPageSectionConfig::SectionLayout;
    using Ids = std::vector<std::string>;

    ShopFixture() {
        // Templates and assets are registered first, so that they can be found when the core wakes
        // in the tree below. The names given here are the ones that offers and sections refer to.
        Assets::Register<ShopLooks::Icons>(ShopLooks::IconSprites, [] { return ShopLooks::Icons(); });
        ShopLooks::RegisterTemplate(ShopLooks::PageTemplates, "Page", AddPage);
        ShopLooks::RegisterTemplate(ShopLooks::PageSectionTemplates, "Line", AddSection<VerticalLayout>);
        ShopLooks::RegisterTemplate(ShopLooks::PageSectionTemplates, "Grid", AddSection<GridLayout>);
        ShopLooks::RegisterTemplate(ShopLooks::OfferTemplates, "Card", AddCard);
        _container.shopTemplate = AddScreen;
        // The one page must exist before Sell is called, as Sell adds its sections to the first
        // page.
        _container.config.AllPages = {{.TemplateName = "Page"}};
        Assets::Register<DruneAppConfiguration>(DruneAppConfiguration::AssetPath,
                                                [] { return DruneAppConfiguration(); });
        BuildTree([this] {
            SceneObject& core = NewObject("Core");
            core.Add<DruneCore>();
            _remote = core.Add<FakeRemoteTexts>();
            _store = core.Add<FakeShopHost>();
        });
    }

    // The single item shares the offer's id, which lets one offer's item be named in another to
    // test limits.
    static ShopOfferConfig Offer(std::string id, Method method = Method::Free) {
        return {.OfferID = id, .TemplateName = "Card", .BuyMethod = method, .AllItems = {{.ItemID = id, .Amount = 1}}};
    }

    ShopPageSectionConfig& Sell(ShopOffers offers) {
        auto& sections = _container.config.AllPages[0].AllSections;
        // Names follow the order of selling: S0, S1 and so on. Store keys such as
        // "S0_CachedOffers" begin with them.
        sections.push_back(
            {.SectionName = "S" + std::to_string(sections.size()), .TemplateName = "Line", .AllOffers = offers});
        // The reference points into the list of sections. Finish with it before the next Sell,
        // which may move the list.
        return sections.back();
    }

    /// As a new visit to its scene does.
    void StartShop() {
        // The previous shop is destroyed and a frame is run before the new one is made, so that
        // the two do not overlap. What was stored stays as it was.
        if (ShopController::instance)
            Destroy(ShopController::instance->Object());
        RunFrames();
        RectTransform& root = Scenes::Root().AddRect("Shop");
        auto& shop = root.Add<ShopController>();
        // The fields are filled after the component is added but before the frame below, in which
        // the shop starts and reads them.
        shop.Host = _store;
        shop.bgrImage = root.Add<Image>();
        shop.shopConfigContainer = &_container;
        RunFrames();
    }

    static ShopPageUI& Page() { return *ShopController::instance->Object().GetInChildren<ShopPageUI>(); }
    // The index counts sections on screen, not sections sold. A section without cards to show is
    // left out, so index 1 can be S2. An index beyond the end throws.
    static ShopSectionUI& Section(std::size_t index = 0) { return *Page().allSections.at(index); }
    // For offers with a card at the moment; the lookup gives null for others.
    static ShopOfferUI& Card(std::string_view id) { return *Ref(ShopController::GetShopOfferUI(id)); }

    static Ids Shown(std::size_t section = 0) {
        Ids ids;
        for (const Ref<ShopOfferUI>& card : Section(section).allOffers)
            ids.push_back(card->Config->OfferID);
        return ids;
    }

    // The shop gets a pointer to this, so changes made between visits are there for the next one.
    ShopConfigContainer _container;
    Ref<FakeShopHost> _store;
    Ref<FakeRemoteTexts> _remote;

private:
    static ShopUI& AddScreen(SceneObject& parent) {
        auto& screen = parent.AddRect("Screen").Add<ShopUI>();
        // The screen serves as its own container for pages.
        screen.PageContainer = screen.GetRect();
        return screen;
    }

    static ShopPageUI& AddPage(SceneObject& parent) {
        RectTransform& root = parent.AddRect("Page");
        auto& page = root.Add<ShopPageUI>();
        page.scroll = root.Add<ScrollView>();
        // One object is both what scrolls and what holds the sections. The gap of 30 and padding
        // of 4 set next enter into the page height the tests expect.
        page.scroll->Content = page.SectionContainer = root.AddRect("Content");
        page.SectionContainer->Add<VerticalLayout>().SetSpacing(30.f).SetPadding(Insets::All(4.f));
        return page;
    }

    template <class Group>
    static ShopSectionUI& AddSection(SceneObject& parent) {
        RectTransform& root = parent.AddRect("Section");
        auto& section = root.Add<ShopSectionUI>();
        section.TitleText = root.AddRect("Title").Add<Label>();
        section.RemainingTime = root.AddRect("Timer").Add<Label>();
        // The insets add up to 20 across and 50 down, so a section must be that much larger than
        // the room for its cards.
        section.OfferContainer = root.AddRect("Offers").Stretch(10.f, 50.f, 10.f, 0.f);
        Group& group = section.OfferContainer->Add<Group>();
        // The conversion turns 10 into whichever type the group uses for its spacing, so the same
        // code serves the line and the grid.
        group.SetSpacing(decltype(group.Spacing())(10.f)).SetPadding(Insets::All(3.f));
        return section;
    }

    static ShopOfferUI& AddCard(SceneObject& parent) {
        RectTransform& root = parent.AddRect("Card").SetSize({100.f, 200.f});
        auto& card = root.Add<ShopOfferUI>();
        // The card keeps the button's object, which it can show or hide as a whole, rather than
        // the button component.
        card.BuyButton = root.AddRect("Buy").Add<Button>().Object();
        card.CompleteImage = root.AddRect("Complete");
        card.OfferDurationText = root.AddRect("Timer").Add<Label>();
        return card;
    }
};

} // namespace Drune
