/*
 * Chooses the offers that a section shows, builds their cards and sizes the section to hold them.
 * A section that rotates saves its choice as a list of store ids and shows the same offers again
 * until the rotation ends. Then `ResetCachedOffers` clears the list, sets a new end and runs
 * `Setup` again on the same component. Since `Setup` only adds to `allOffers`, the old cards have
 * to be removed before it runs again.
 */
#include "framework/shop/ShopSectionUI.h"

#include "engine/core/Strings.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/shop/ShopClock.h"
#include "framework/shop/ShopController.h"
#include "framework/shop/ShopOfferUI.h"

#include <algorithm>

namespace Drune {
namespace {

using SectionLayout = ShopPageSectionConfig::SectionLayout;

bool IsOnShow(const ShopOfferConfig& offer) {
    return !offer.HideInShop && ShopController::IsOfferAvailable(offer);
}

bool IsFree(const ShopOfferConfig& offer) {
    return offer.BuyMethod == ShopOfferConfig::PurchaseMethod::Free;
}

Template<ShopOfferUI> CardTemplate(const ShopOfferConfig& offer) {
    return ShopController::Looks.ShopOfferTemplateMap.At(offer.TemplateName);
}

// Measured on the template's prototype, so the size is known without building a card.
Vec2 CardSize(const ShopOfferConfig& offer) {
    return CardTemplate(offer).Prototype().GetRect().Size();
}

/// Fits the grid's cells to the cards, and returns the room that they need.
Vec2 FitGrid(GridLayout& grid, const ShopOffers& offers, int columns) {
    // Each cell takes the size of the first card. There is a first one, because `Setup` withdraws
    // a section without offers before it measures.
    grid.SetCellSize(CardSize(offers.front()));
    // Rounds up: in 3 columns, 6 offers give 5 / 3 + 1 = 2 rows, and 7 give 6 / 3 + 1 = 3.
    const int rows = (int(offers.size()) - 1) / columns + 1;
    return (grid.CellSize() + grid.Spacing()) * Vec2(columns, rows) + Vec2(0.f, grid.Padding().Along(Vertical));
}

Vec2 LineSize(const LinearLayout* layout, const ShopOffers& offers, Axis axis) {
    // The first card sets the size across the line. The length along it is summed below.
    Vec2 size = CardSize(offers.front());
    size[axis] = (layout ? layout->Spacing() : 0.f) * float(offers.size()) - 1.f;
    for (const ShopOfferConfig& offer : offers)
        size[axis] += CardSize(offer)[axis];
    if (layout && axis == Vertical)
        size.y += layout->Padding().Along(Vertical);
    return size;
}

} // namespace

void ShopSectionUI::Setup(const ShopPageSectionConfig& config) {
    SectionConfig = config;
    ShowTitle();
    const ShopOffers displayed = ChooseOffers();
    if (displayed.empty())
        return Withdraw();
    // Tested again here, since a saved rotation can name an offer that has been bought or has
    // expired in the meantime.
    for (const ShopOfferConfig& offer : displayed)
        if (IsOnShow(offer))
            allOffers.emplace_back(BuildOffer(offer));
    SetupSectionDimension(displayed);
    // A section that is built into an open shop was enabled before it had a configuration.
    if (IsRunning())
        StartRotationClock();
}

void ShopSectionUI::ShowTitle() {
    if (TitleTextTranslator && !SectionConfig->SectionNameTranslationKey.empty()) {
        TitleTextTranslator->key = SectionConfig->SectionNameTranslationKey;
        return TitleTextTranslator->Translate();
    }
    if (TitleText)
        TitleText->SetText(SectionConfig->SectionName);
    // Without a key it would blank the title at the next change of language.
    DestroyComponent(TitleTextTranslator);
}

ShopOffers ShopSectionUI::ChooseOffers() {
    ShopOffers candidates;
    std::ranges::copy_if(SectionConfig->AllOffers, std::back_inserter(candidates), IsOnShow);
    if (!SectionConfig->Rotates())
        return candidates;
    if (const std::optional<ShopOffers> cached = CachedRotation())
        return *cached;

    const ShopOffers picked = GetNRandomOffer(candidates, SectionConfig->MaxItemPerRotation);
    std::string storeIds;
    // The last id gets a comma too, because `CachedRotation` takes an id only when a comma ends
    // it.
    for (const ShopOfferConfig& offer : picked)
        storeIds += offer.GetStoreID() + ",";
    SectionConfig->SetCachedOffers(storeIds);
    return picked;
}

/// Reads no more ids than the section has offers, and takes each offer once: a card for each id of a long list would
/// hang the shop.
std::optional<ShopOffers> ShopSectionUI::CachedRotation() const {
    const std::string storeIds = SectionConfig->CachedOffers();
    ShopOffers offers;
    std::size_t start = 0;
    for (std::size_t read = 0; read < SectionConfig->AllOffers.size(); ++read) {
        // In "a,b," the commas at 1 and 3 give "a" and "b". The next search starts at 4, finds
        // none and ends the loop.
        const std::size_t end = storeIds.find(',', start);
        if (end == std::string::npos)
            break;
        const std::string_view storeId = std::string_view(storeIds).substr(start, end - start);
        start = end + 1;
        // One id that the section no longer has discards the whole saved list, and `ChooseOffers`
        // then picks anew.
        const auto offer = std::ranges::find(SectionConfig->AllOffers, storeId, &ShopOfferConfig::GetStoreID);
        if (offer == SectionConfig->AllOffers.end())
            return std::nullopt;
        if (std::ranges::find(offers, storeId, &ShopOfferConfig::GetStoreID) == offers.end())
            offers.push_back(*offer);
    }
    // An empty list counts as no choice at all, which is how `ResetCachedOffers` brings about a
    // new one by saving an empty string.
    return offers.empty() ? std::nullopt : std::optional(offers);
}

// Takes at most one free offer, drawn at random and put first, then fills up with the others in
// their configured order. With a count of 3, free offers A and B and paid ones C, D and E, the
// result is A or B, then C and D.
ShopOffers ShopSectionUI::GetNRandomOffer(const ShopOffers& offers, int count) {
    ShopOffers picked;
    std::ranges::copy_if(offers, std::back_inserter(picked), IsFree);
    // The test matters, since resizing an empty list to 1 would add a blank offer.
    if (!ShuffleResult(picked).empty())
        picked.resize(1);
    for (const ShopOfferConfig& offer : offers)
        if (!IsFree(offer) && std::ssize(picked) < count)
            picked.push_back(offer);
    return picked;
}

// Swaps a random entry of the first k into place k - 1, then goes on with one fewer. It relies on
// `Range` leaving out its upper bound, as the first swap could otherwise reach past the end. The
// list is changed in place and returned.
ShopOffers& ShopSectionUI::ShuffleResult(ShopOffers& list) {
    for (int k = int(list.size()); k > 1; --k)
        std::iter_swap(list.begin() + rng.Range(0, k), list.begin() + (k - 1));
    return list;
}

ShopOfferUI& ShopSectionUI::BuildOffer(const ShopOfferConfig& offerConfig) {
    ShopOfferUI& card = CardTemplate(offerConfig).InstantiateUnder(OfferContainer);
    card.Object().SetName(offerConfig.OfferID);
    card.Setup(offerConfig);
    return card;
}

// The zero size keeps the hidden section from taking up room, and `Available` tells
// `ShopPageUI::Setup` to leave it out.
void ShopSectionUI::Withdraw() {
    Object().SetActive(false);
    GetRect().SetSize(Vec2(0.f));
    Available = false;
}

void ShopSectionUI::SetupSectionDimension(const ShopOffers& displayed) {
    // What the section measures beyond its card container: 300 around 240 leaves 60. It is read
    // before the section is resized and added to the room for the cards.
    const Vec2 margin = GetRect().Size() - OfferContainer->Size();
    const SectionLayout layout = SectionConfig->Layout;
    const auto* line = OfferContainer->Get<LinearLayout>();
    Vec2 size(0.f);
    if (auto* grid = OfferContainer->Get<GridLayout>(); grid && layout == SectionLayout::Grid)
        size = margin + FitGrid(*grid, displayed, SectionConfig->GridMaxHorizontalCellCount);
    else if (layout == SectionLayout::Horizontal)
        size = margin + LineSize(line, displayed, Horizontal);
    else if (layout == SectionLayout::Vertical)
        size = margin + LineSize(line, displayed, Vertical);
    GetRect().SetSize(size);
}

// The countdown counts ticks, and none passed in the background.
void ShopSectionUI::OnApplicationPause(bool paused) {
    if (paused || !IsRunning())
        return;
    // Needed because `StartRotationClock` returns at once while a countdown is running, and the
    // remaining time would stay as it was before the pause.
    _countdown.Stop();
    StartRotationClock();
}

void ShopSectionUI::StartRotationClock() {
    if (!SectionConfig || !SectionConfig->Rotates() || _countdown.IsRunning())
        return;
    currentRemainingTime = SectionConfig->EndOfRotation() - ShopClock::Now();
    // The rotation ended while nothing was counting, so the next one begins at once.
    if (currentRemainingTime <= 0)
        ResetCachedOffers(true);
    else
        _countdown = StartRoutine(CountDown());
}

Routine ShopSectionUI::CountDown() {
    do {
        if (RemainingTime)
            RemainingTime->SetText(ShopClock::TimerText(double(currentRemainingTime)));
        co_await RealSeconds(1.f);
    } while (--currentRemainingTime > 0);
    // This call stops and replaces the very routine that makes it, so nothing should come after it
    // here.
    ResetCachedOffers(true);
}

void ShopSectionUI::ResetCachedOffers(bool reset) {
    // A copy of its own, since `Setup` writes to `SectionConfig` while reading its argument.
    const ShopPageSectionConfig config = SectionConfig.value();
    _countdown.Stop();
    // Has to come before the next line, which would otherwise read the end of the old rotation.
    config.ResetEndOfRotation();
    currentRemainingTime = config.EndOfRotation() - ShopClock::Now();
    // Clears the flag of each configured offer, not just of those that were on show, so a used one
    // can be taken again.
    for (const ShopOfferConfig& offer : config.AllOffers)
        offer.SetIsUsed(false);
    config.SetCachedOffers("");
    // Started before `Setup`, which would otherwise restart a rotation of no length for ever.
    _countdown = StartRoutine(CountDown());
    // With `reset` false only the stored state and the clock start over, and the cards stay as
    // they are.
    if (reset) {
        RemoveCards();
        Setup(config);
    }
}

void ShopSectionUI::RemoveCards() {
    // Walks a copy, since `SetParent` takes the card out of the container's own list.
    for (SceneObject* card : std::vector(OfferContainer->Children())) {
        card->SetActive(false);
        // Detached as well as destroyed, so that the container no longer holds the old cards when
        // `Setup` adds the new ones.
        card->SetParent(nullptr);
        Destroy(card);
    }
    allOffers.clear();
}

} // namespace Drune
