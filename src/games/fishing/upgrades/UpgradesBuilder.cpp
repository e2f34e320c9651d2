/*
 * Builds the row of upgrade cards and the victory and defeat panels, with their widgets wired into
 * the components that drive them. AddUpgradeCards fills the manager's upgrade list and adds a card
 * for each entry; AddCard lays out the face and leaves stars, values and the claim button to three
 * helpers. AddEndPanel builds both outcomes from one layout, which differ in name, art, ribbon and
 * rays. Cards and panels are left inactive, so showing them is up to their components.
 */
#include "games/fishing/upgrades/UpgradesBuilder.h"

#include "engine/ui/Button.h"
#include "games/fishing/upgrades/EndUI.h"
#include "games/fishing/upgrades/UpgradeCard.h"
#include "games/fishing/upgrades/UpgradeManager.h"
#include "widgets/Widgets.h"

namespace _Fishing {
namespace {

constexpr Vec2 CardSize{246.f, 430.f};
constexpr float CardSpacing = 12.f;
constexpr float StarSize = 46.f;
constexpr const char* FoodIcon = "fishing/art/icons/food";

// The face is stacked by fixed offsets: the info text takes 112 to 186, the stars 190 to 236 and
// the values 244 to 296, while the claim button starts at 318 of the 430 height. Changing one
// height means moving its neighbours.
void AddStars(RectTransform& face, UpgradeCard& card, int count) {
    // Five stars fill the card's width exactly: 5 times 46 plus 4 gaps of 4 make 246. A sixth
    // price level would need smaller stars or a wider card.
    RectTransform& row = AddRow(face, "Stars", TopBand(190.f, StarSize), 4.f);
    for (int i = 0; i < count; ++i)
        card._stars.push_back(AddIcon(row, "Star" + std::to_string(i), Sized(StarSize, StarSize), card._emptyStar));
}

void AddValues(RectTransform& face, UpgradeCard& card) {
    RectTransform& values = AddBox(face, "Values", TopBand(244.f, 52.f, 6.f));
    // The two numbers take 42 percent of the width each, which leaves the middle 16 percent to the
    // arrow.
    card._currentValue = AddLabel(values, "Now", Share({0.f, 0.f}, {0.42f, 1.f}), "", Styles::Number.Sized(36.f));
    card._arrow = AddIcon(values, "Arrow", At({0.f, 0.f}, {26.f, 26.f}), Skin("arrow")).Object();
    card._nextValue = AddLabel(values, "Next", Share({0.58f, 0.f}, {1.f, 1.f}), "",
                               Styles::Number.Sized(36.f).Tinted(Palette::Green));
}

void AddClaim(RectTransform& face, UpgradeCard& card) {
    const ButtonParts claim = AddButton(face, "ClaimButton", BottomBand(12.f, 100.f, 12.f),
                                        {.price = "", .icon = FoodIcon}, Call(card, &UpgradeCard::OnUpgradeClaimed));
    card._claimButton = claim.Control;
    card._cost = claim.Price;
    // The price's frame is the object that carries the price label, so hiding it hides the price
    // as well. Without a label the reference stays empty.
    card._costBG = claim.Price ? Ref<SceneObject>(claim.Price->Object()) : Ref<SceneObject>();
    Label& max = AddLabel(claim.Face.Object(), "Max", Stretched(), "MAX", Styles::Heading.OneLine());
    max.Object().SetActive(false);
    card._costMaxText = max.Object();
    // The offset of 124 puts the tag 12 above the claim button, which ends at 12 + 100 = 112.
    const SignParts need =
        AddTag(face, "NotEnoughFood", At(Anchor::Bottom, {0.f, 124.f}, {200.f, 44.f}), "NEED FOOD", Hue::Red);
    need.Root.Object().SetActive(false);
    card._notEnoughFoodIndicator = need.Root.Object();
    const SignParts full = AddTag(face, "MaxStars", At(Anchor::Top, {0.f, 6.f}, {160.f, 48.f}), "MAX", Hue::Yellow);
    full.Root.Object().SetActive(false);
    card._maxStarsIndicator = full.Root.Object();
}

UpgradeCard& AddCard(SceneObject& row, const Upgrade& upgrade, int index) {
    // The slot keeps the fixed size that the row lays out, and the face inside it is what gets
    // scaled, so a card that shrinks does not shift its neighbours.
    RectTransform& slot = AddBox(row, "UpgradeCard" + std::to_string(index), Sized(CardSize.x, CardSize.y));
    UpgradeCard& card = slot.Add<UpgradeCard>();
    RectTransform& face = AddPanel(slot, "Face", Stretched());
    card._face = face;
    card._background = face.Get<Image>();
    // Has to be set before AddStars runs, because the stars are created with this sprite.
    card._emptyStar = "fishing/art/icons/star-empty";
    card._fullStar = "fishing/art/icons/star";
    card._icon = AddIcon(face, "Icon", At(Anchor::Top, {0.f, -62.f}, Vec2(92.f)), upgrade.Icon);
    card._info = AddLabel(face, "Info", TopBand(112.f, 74.f, 10.f), upgrade.Info, Styles::Small.Sized(28.f));
    AddStars(face, card, int(upgrade.Costs.size()));
    AddValues(face, card);
    AddClaim(face, card);
    slot.Object().SetActive(false);
    return card;
}

RewardCard& AddRewardCard(SceneObject& parent) {
    RectTransform& root = AddWell(parent, "RewardCard", Sized(200.f, 220.f));
    RewardCard& card = root.Add<RewardCard>();
    card.Icon = AddIcon(root, "Icon", At(Anchor::Top, {0.f, -80.f}, Vec2(110.f)), {});
    card.Amount = AddLabel(root, "Amount", BottomBand(14.f, 60.f, 10.f), "0", Styles::Number);
    root.Object().SetActive(false);
    return card;
}

} // namespace

UpgradeManager& AddUpgradeCards(RectTransform& bottomPanel) {
    RectTransform& row = AddRow(bottomPanel, "UpgradeCards", TopBand(0.f, CardSize.y), CardSpacing);
    UpgradeManager& manager = row.Add<UpgradeManager>();
    // The list is complete before the first card is made and is not resized afterwards, as Init
    // later gives the cards references into it. Cards are pushed in the same order, which keeps
    // the index match that DisplayUpgrades relies on.
    manager.Upgrades = Upgrade::All();
    for (std::size_t i = 0; i < manager.Upgrades.size(); ++i)
        manager.UpgradeCards.push_back(AddCard(row, manager.Upgrades[i], int(i)));
    return manager;
}

EndPanelParts AddEndPanel(RectTransform& overlay, bool victory) {
    RectTransform& root = AddBox(overlay, victory ? "VictoryPanel" : "DefeatPanel");
    EndUI& end = root.Add<EndUI>();
    AddDimmer(root);
    RectTransform& panel = AddPanel(root, "Panel", Sized(920.f, 1340.f));
    if (Image* back = panel.Get<Image>())
        back->SetSprite(victory ? "fishing/art/panel/victory" : "fishing/art/panel/defeat");
    end._panel = panel;
    AddRibbon(panel, "Ribbon", At(Anchor::Top, {0.f, 0.f}, {780.f, RibbonHeight}), victory ? "VICTORY" : "DEFEAT",
              victory ? Hue::Yellow : Hue::Red);
    const Spot picture = At(Anchor::Top, {0.f, -300.f}, Vec2(260.f));
    // The rays share the picture's centre and reach 110 beyond it on each side, (480 - 260) / 2.
    if (victory)
        AddRays(panel, "Rays", At(Anchor::Top, {0.f, -300.f}, Vec2(480.f)));
    AddIcon(panel, "Picture", picture, victory ? "fishing/art/icons/star" : "fishing/art/icons/skull");
    end._levelName = AddLabel(panel, "Level", TopBand(470.f, 70.f, 40.f), "", Styles::Title.OneLine());
    RectTransform& numbers = AddWell(panel, "Numbers", TopBand(560.f, 220.f, 60.f));
    RectTransform& lines = AddColumn(numbers, "Lines", Stretched(20.f), 4.f);
    // The loop stores each new label through a pointer to the panel's own field. All three start
    // with the name "Line" and get distinct names below. Their width of 760 is the panel's 920
    // less 60 and then 20 on either side.
    for (Ref<Label>* line : {&end._wavesCompleted, &end._enemiesKilled, &end._fishCaught})
        *line = AddLabel(lines, "Line", Sized(760.f, 64.f), "", Styles::Body.OneLine());
    end._wavesCompleted->Object().SetName("WavesCompleted");
    end._enemiesKilled->Object().SetName("EnemiesKilled");
    end._fishCaught->Object().SetName("FishCaught");
    AddLabel(panel, "RewardsTitle", TopBand(800.f, 60.f), "REWARDS", Styles::Heading);
    RectTransform& rewards = AddRow(panel, "Rewards", TopBand(860.f, 220.f, 30.f), 20.f);
    const Ref<RectTransform> rewardsRow = rewards;
    // Only the recipe for a reward card is stored here, together with the row it goes under; no
    // card exists until the template is instantiated.
    end._rewardCardTemplate = Template<RewardCard>(AddRewardCard).Under(rewardsRow);
    Button& button =
        AddButton(panel, "MenuButton", BottomBand(40.f, 150.f, 230.f), {.hue = Hue::Yellow, .title = "MENU"}).Control;
    root.Object().SetActive(false);
    return {end, button};
}

} // namespace _Fishing
