/*
 * Supplies the templates from which the talent tree is made: a card, a column of cards with its
 * rail, and a lock. Each template is a function that builds its widgets under a given parent,
 * stores them in a new component and returns that component. The skins for the different states
 * are only stored here, and the widgets start in the locked look or with empty bars.
 */
#include "games/kitbag/scenes/menu/TalentTemplates.h"

#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/scenes/common/Indicators.h"
#include "games/kitbag/scenes/menu/UpgradeSparkles.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

constexpr Vec2 CardSize{292.f, 284.f};
constexpr Vec2 LockSize{1020.f, 190.f};
constexpr float RailWidth = 26.f;
// On either side of the rail's fill, so the whole rail is 26 + 2 * 7 = 40 wide.
constexpr float RailOutline = 7.f;

void ChooseSkins(QXSkillTreeCard& card) {
    card._locked = Skin("card", Hue::Slate);
    card._unlocked = Skin("card", Hue::Grey);
    card._available = Skin("card", Hue::Green);
    card._purchased = Skin("card@gold");
    card._purchasedOld = Skin("card", Hue::Blue);
    card._lockedBgColor = Color::Hex(0x8a8fae);
    card._iconGreyScaleMaterial = Material::Grey();
}

void AddPrice(QXSkillTreeCard& card, SceneObject& face) {
    card._purchaseButtonImg =
        AddImage(face, "Buy", At(Anchor::Bottom, {0.f, 26.f}, {216.f, 92.f}), Skin("button", Hue::Yellow));
    // The larger inset at the bottom lifts the row's centre by (16 - 4) / 2 = 6. The row is left
    // with 192 by 72 of the button's 216 by 92.
    RectTransform& row = AddRow(card._purchaseButtonImg->Object(), "Row", Stretched(12.f, 4.f, 12.f, 16.f), 6.f);
    card._priceIcon = AddIcon(row, "Token", Sized(58.f, 58.f), CurrencyIcon(QXCurrencyType::Token)).Object();
    card._priceText = AddLabel(row, "Price", Sized(0.f, 64.f), "", Styles::Number.Sized(50.f));
    // The label was given a width of 0, so its width has to come from this fitter.
    card._priceText->Object().Add<SizeFitter>(Fit::Width, Vec2(130.f));
}

// The bonus and the buy button share the foot of the face, at 20 to 82 and 26 to 118 above its
// edge. The price is added last, so the button lies over the bonus while both are shown.
void FillFace(QXSkillTreeCard& card, SceneObject& face) {
    card._title = AddLabel(face, "Title", TopBand(18.f, 52.f, 18.f), "", Styles::Small.OneLine());
    card._icon = AddIcon(face, "Icon", At({0.f, 2.f}, Vec2(142.f)), {});
    card._bonusText = AddLabel(face, "Bonus", BottomBand(20.f, 62.f, 18.f), "", Styles::Number.Sized(52.f));
    card._purchasedCheck =
        AddIcon(face, "Check", At(Anchor::TopRight, Vec2(-10.f), Vec2(68.f)), Skin("check")).Object();
    card._notificationBubble = AddNotificationBubble(face, "Bubble", Vec2(-8.f));
    AddPrice(card, face);
}

QXSkillTreeCard& AddCard(SceneObject& parent, const SharedMaterial& shine) {
    RectTransform& root = AddBox(parent, "Talent", At(Vec2(0.f), CardSize));
    auto& card = root.Add<QXSkillTreeCard>();
    // Must come before the face is made, which takes the locked skin from the card.
    ChooseSkins(card);
    card._purchaseButtonShineMaterial = shine;
    card._button = MakePressable(root, Call(card, &QXSkillTreeCard::OnClicked));
    card._bgImage = AddImage(root, "Face", Stretched(), card._locked);
    FillFace(card, card._bgImage->Object());
    // Added to the root after the face, so the sparkles are drawn over the card.
    card._particleSystem = AddUpgradeSparkles(root);
    card._tutorialHandTransform = AddBox(root, "HandSpot", At({50.f, -10.f}, Vec2(0.f)));
    return card;
}

// Inset at the sides only, so the dark rail shows as an outline to the left and right. The bar
// starts empty and grows upwards with its fill amount.
Image& AddRailFill(SceneObject& rail, std::string name, Color color) {
    Image& fill = AddImage(rail, std::move(name), Stretched(RailOutline, 0.f, RailOutline, 0.f), {}, color);
    fill.Fill = FillMode::FromBottom;
    fill.SetFillAmount(0.f);
    return fill;
}

QXSkillTreeLine& AddColumnOfCards(SceneObject& parent) {
    RectTransform& root = AddBox(parent, "Column", At(Vec2(0.f), CardSize));
    auto& line = root.Add<QXSkillTreeLine>();
    line._rect = root;
    SceneObject& rail =
        AddImage(root, "Rail", Page(20.f, 20.f, RailWidth + 2.f * RailOutline), {}, Palette::Ink).Object();
    line._progressBar = AddRailFill(rail, "Open", Color::Hex(0x6670b4));
    // Lies over the open bar, so where both are filled the gold one is seen.
    line._purchasedBar = AddRailFill(rail, "Bought", Palette::Gold);
    // Added after the rail, so the cards cover it and it shows in the gaps between them.
    line._cardParent = AddColumn(root, "Cards", Stretched());
    line._layout = line._cardParent->Get<LinearLayout>();
    return line;
}

// The padlocks take 56 + 90 = 146 at each end of the 1020, which leaves 728 between them for texts
// 680 wide.
QXSkillTreeLock& AddLock(SceneObject& parent) {
    Image& back = AddImage(parent, "Lock", At(Vec2(0.f), LockSize), Skin("card", Hue::Red));
    RectTransform& root = back.GetRect();
    // Keeps the lock out of its parent's layout, where it would otherwise take a place among the
    // columns.
    root.Add<LayoutElement>(LayoutElement::Options{.isIgnored = true});
    auto& lock = root.Add<QXSkillTreeLock>();
    lock._bgImage = back;
    // Read back from the image, so the stored sprite is the very one the lock starts with.
    lock._lockedSprite = back.GetSprite();
    lock._unlockedSprite = Skin("card", Hue::Green);
    for (const Vec2 side : {Anchor::Left, Anchor::Right})
        lock._lockImages.push_back(
            AddIcon(root, "Padlock", Inside(side, {56.f, 4.f}, {90.f, 108.f}), Skin("lock")).GetRect());
    RectTransform& texts = AddColumn(root, "Texts", Stretched(0.f, 0.f, 0.f, 10.f), -4.f);
    lock._title = AddLabel(texts, "Title", Sized(680.f, 76.f), "LOCKED", Styles::Title);
    lock._description = AddLabel(texts, "Description", Sized(680.f, 54.f));
    return lock;
}

} // namespace

// The material is captured by value, as the template is called long after this returns. Every card
// from one template is handed this same shine.
Template<QXSkillTreeCard> TalentCardTemplate(SharedMaterial shine) {
    return [shine](SceneObject& parent) -> QXSkillTreeCard& { return AddCard(parent, shine); };
}

// Nothing has to be captured here, so a plain function pointer serves as the template.
Template<QXSkillTreeLine> TalentColumnTemplate() {
    return &AddColumnOfCards;
}
Template<QXSkillTreeLock> TalentLockTemplate() {
    return &AddLock;
}

} // namespace Kitbag
