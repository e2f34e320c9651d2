/*
 * Builds a shop card with a row of freebies, arrows between them and one claim button below that
 * serves the whole row. A single freebies component on the card's root owns the lists of cards and
 * arrows, the button and its advert parts. The button is made first, because the component is then
 * wired to it, and the row is added last, because it fills that component's lists. Texts and icons
 * that depend on the reward start out blank.
 */
#include "games/kitbag/scenes/shop/FreebiesBuilder.h"

#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/scenes/common/Indicators.h"
#include "games/kitbag/scenes/shop/OfferCards.h"
#include "games/kitbag/shop/QXFreebiesUI.h"
#include "games/kitbag/shop/ShopTables.h"

namespace Kitbag {
namespace {

constexpr float Height = 400.f;
// Five cards, four arrows and the eight gaps of 5 between them would take 840 + 112 + 40 = 992,
// just inside a wide card's 1000.
constexpr Vec2 CardSize{168.f, 236.f};
constexpr Vec2 SeparatorSize{28.f, 44.f};
constexpr Color CoverTint = Palette::Ink.WithAlpha(0.5f);

// Comes after the icon and the amount, so that the cover lies over them. The check is a child of
// the claimed text, so it appears and vanishes with that text.
void AddCardMarks(QXFreebiesCard& card, RectTransform& root) {
    card._claimedCover = AddImage(root, "Cover", Stretched(2.f), Skin("rounded"), CoverTint).Object();
    card._claimedText = AddLabel(root, "Claimed", At({0.f, -22.f}, {CardSize.x - 12.f, 48.f}),
                                 Translated("Shop.Freebies.Claimed"), Styles::Small.Tinted(Palette::Green).OneLine())
                            .Object();
    AddIcon(*card._claimedText, "Check", At({0.f, 62.f}, Vec2(84.f)), Skin("check"));
    card._lockIcon = AddIcon(root, "Lock", At(Anchor::TopRight, Vec2(-24.f), Vec2(60.f)), Skin("lock")).Object();
    card._notificationBubble = AddNotificationBubble(root);
}

QXFreebiesCard& AddFreebie(RectTransform& row, int index) {
    RectTransform& root =
        AddImage(row, "Freebie" + std::to_string(index), At(Vec2(0.f), CardSize), Skin("card", Hue::Blue)).GetRect();
    auto& card = root.Add<QXFreebiesCard>();
    card.RT = root;
    card._shine = AddRays(root, "Shine", At({0.f, 28.f}, Vec2(160.f)), Colors::White).Object();
    card._icon = AddIcon(root, "Icon", At({0.f, 28.f}, Vec2(112.f)), {});
    card._amountText = AddLabel(root, "Amount", BottomBand(20.f, 60.f, 10.f), "", Styles::Heading);
    AddCardMarks(card, root);
    return card;
}

// Both arrows fill the same box, a faint grey one and a gold one, so that the separator can switch
// between them without moving anything.
QXFreebiesSeparator& AddSeparator(RectTransform& row, int index) {
    RectTransform& root = AddBox(row, "Arrow" + std::to_string(index), At(Vec2(0.f), SeparatorSize));
    auto& separator = root.Add<QXFreebiesSeparator>();
    separator._locked = AddIcon(root, "Locked", Stretched(), Skin("arrow"), Palette::Grey.WithAlpha(0.4f)).Object();
    separator._unlocked = AddIcon(root, "Unlocked", Stretched(), Skin("arrow"), Palette::Gold).Object();
    return separator;
}

void AddFreebieRow(QXFreebiesUI& freebies, RectTransform& root) {
    RectTransform& row = AddRow(root, "Row", TopBand(8.f, CardSize.y), 5.f);
    // An arrow goes in before each card but the first, so there is one arrow fewer than cards.
    // Three cards would give Freebie0, Arrow0, Freebie1, Arrow1, Freebie2, with arrow i between
    // cards i and i + 1.
    for (int i = 0; i < QXFreebiesSet::CardCount; ++i) {
        if (i > 0)
            freebies._separators.emplace_back(AddSeparator(row, i - 1));
        freebies._cards.emplace_back(AddFreebie(row, i));
    }
}

} // namespace

RectTransform& AddFreebiesCard(SceneObject& parent) {
    RectTransform& root = AddCarrierCard(parent, Height);
    const ButtonParts claim = AddButton(root, "ClaimButton", At(Anchor::Bottom, {0.f, 66.f}, {440.f, 124.f}),
                                        {.title = Translated("Shop.Freebies.Claim"), .isAdvert = true});
    QXRewardedAdButton& advert = MakeRewardedAdButton(claim);

    auto& freebies = root.Add<QXFreebiesUI>();
    // The component keeps a pointer to the table and no copy, so the table has to outlive the
    // card.
    freebies._config = &ShopTables::Freebies();
    for (const QXCurrencyType currency : {QXCurrencyType::Diamond, QXCurrencyType::Token})
        freebies._currencyIconMap[currency] = CurrencyIcon(currency);
    freebies._claimButton = claim.Control;
    freebies._claimButtonRVIcon = claim.Icon->Object();
    freebies._rvThrobber = advert;
    claim.Control.ClickAction = Call(freebies, &QXFreebiesUI::TryClaim);
    AddFreebieRow(freebies, root);
    return root;
}

} // namespace Kitbag
