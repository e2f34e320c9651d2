/*
 * Builds two menu tabs in code: chests to buy, and a grid of skill cards. The builders create the
 * widgets and hand them to the fields of the components that drive them (VJChestGambleUI,
 * VJUISkillCard, VJUISkillCardUpgradeUI), so texts left blank here are filled in later. Buttons
 * are bound to methods of those components. Each tab has a pop-up screen that starts inactive: the
 * chest result lies inside its room, while the one upgrade panel hangs on the menu canvas and is
 * shared by all the skill cards.
 */
#include "games/gate_run/scenes/SkillsTabBuilder.h"

#include "engine/ui/Button.h"
#include "games/gate_run/economy/VJPriceTable.h"
#include "games/gate_run/menu/VJRewardCard.h"
#include "games/gate_run/scenes/GameArt.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills_tab/VJChestGambleUI.h"
#include "games/gate_run/skills_tab/VJUISkillCard.h"
#include "games/gate_run/skills_tab/VJUISkillCardUpgradeUI.h"
#include "widgets/Widgets.h"

namespace VJ {
namespace {

// Used both for the card itself and for the cell of the result grid, so the two stay in step. Four
// columns with gaps of 20 take 4 * 200 + 3 * 20 = 860 units of the 980 wide pop-up.
constexpr Vec2 RewardCardSize{200.f, 250.f};
constexpr Vec2 SkillCardSize{320.f, 380.f};
constexpr Vec2 BuyButtonSize{420.f, 170.f};
// Shared by the chest result and the upgrade panel, so both pop-up screens get the same order.
constexpr int PopupOrder = 40;

// Builds the pop-up that shows what the chests paid. The grid starts empty and is handed over as
// the parent for reward cards, which come from the template set in BuildChestTab.
void AddResultPanel(RectTransform& room, VJChestGambleUI& gamble) {
    RectTransform& screen = AddScreen(room, "ChestResult", PopupOrder);
    const PopupParts popup =
        AddPopup(screen, "Popup", {.title = "YOU GOT", .size = {980.f, 1000.f}}, Call(gamble, &VJChestGambleUI::Close));
    AddRays(popup.Body, "Rays", At(Anchor::Top, {0.f, -60.f}, Vec2(420.f)));
    gamble._rewardsParent = AddGrid(popup.Body, "Rewards", Stretched(10.f, 60.f, 10.f, 60.f),
                                    {.cell = RewardCardSize, .columns = 4, .spacing = {20.f, 20.f}});
    // The gamble gets two handles: the pop-up's panel, and the whole screen around it. Only the
    // screen is switched off here, so the panel shows as soon as the screen is made active.
    gamble._content = popup.Panel;
    gamble._chestGambleUI = screen.Object();
    screen.Object().SetActive(false);
}

// Makes one chest button and returns its parts through `button` and `price`, which the caller
// points at the gamble's own fields. The price starts blank; the gamble holds the label that shows
// it.
void AddBuyButton(RectTransform& row, std::string name, const char* title, Ref<Button>& button, Ref<Label>& price,
                  Action buy) {
    const ButtonParts parts =
        AddButton(row, std::move(name), Sized(BuyButtonSize.x, BuyButtonSize.y), {.title = title, .price = ""});
    parts.Control.ClickAction = std::move(buy);
    button = parts.Control;
    price = parts.Price;
}

// Builds one skill's card with two full-size looks on top of each other, "Unlocked" and "Locked".
// Both are left active here, and the card component holds a reference to each so that it can
// choose between them.
void AddSkillCard(SceneObject& grid, const VJSkillConfig& config, VJUISkillCardUpgradeUI& panel) {
    RectTransform& root = AddBox(grid, NameOf(config.SkillName) + "Card", Sized(SkillCardSize.x, SkillCardSize.y));
    root.Add<InlineSprites>(std::vector<Sprite>{GameArt::Arrow});
    VJUISkillCard& card = root.Add<VJUISkillCard>();
    // The card keeps the address of the config, not a copy, so the config must outlive the card.
    card.SkillConfig = &config;
    card._upgradeUI = panel;
    card._button = MakePressable(root);

    RectTransform& unlocked = AddPanel(root, "Unlocked", Stretched());
    card._unlockedBG = unlocked.Object();
    card._skillNameText = AddLabel(unlocked, "Name", TopBand(16.f, 60.f, 14.f), "", Styles::Small.OneLine());
    card._skillIcon = AddIcon(unlocked, "Icon", At(Anchor::Top, {0.f, -170.f}, Vec2(170.f)), config.SkillsMenuIcon);
    const SignParts cost = AddTag(unlocked, "Cost", Inside(Anchor::TopRight, {6.f, 80.f}, {96.f, 60.f}), "", Hue::Blue);
    card._energyCostText = cost.Text;
    card._levelText = AddLabel(unlocked, "Level", BottomBand(96.f, 48.f, 14.f), "", Styles::Small.Tinted(Palette::Sky));
    const BarParts bar = AddProgressBar(unlocked, "Progress", BottomBand(24.f, 60.f, 22.f), Palette::Purple, "");
    card._progressFill = bar.Fill;
    card._progressText = bar.Text;
    card._upgradeArrow = AddIcon(unlocked, "UpgradeArrow", Inside(Anchor::BottomLeft, {6.f, 70.f}, Vec2(64.f)),
                                 GameArt::Arrow, Palette::Green)
                             .Object();
    // The arrow picture is turned a quarter turn about Z; the upgrade panel turns its own arrow by
    // the same angle.
    card._upgradeArrow->SetLocalRotation(RotationZ(90.f));
    // Hung on the root instead of the unlocked panel, so switching between the two looks does not
    // switch the bubble. It stays hidden until something turns it on.
    card._notificationBubble = AddNotification(root, "Bubble").Object();
    card._notificationBubble->SetActive(false);

    RectTransform& locked = AddPanel(root, "Locked", Stretched());
    card._lockedBG = locked.Object();
    // The same picture as on the unlocked look, but tinted with the dark panel colour and with the
    // lock laid over it.
    AddIcon(locked, "Icon", At(Anchor::Top, {0.f, -150.f}, Vec2(150.f)), config.SkillsMenuIcon, Palette::DarkPanel);
    AddIcon(locked, "Lock", At(Anchor::Top, {0.f, -160.f}, {90.f, 110.f}), GameArt::Lock);
    card._lockedInfoText = AddLabel(locked, "Info", BottomBand(30.f, 130.f, 18.f), "", Styles::Small);
}

// Builds the single upgrade pop-up. It belongs to no skill yet: the icon is empty and the texts
// are blank until a skill is shown in it.
VJUISkillCardUpgradeUI& AddUpgradePanel(RectTransform& menuCanvas) {
    RectTransform& screen = AddScreen(menuCanvas, "SkillUpgrade", PopupOrder);
    // The component sits on the screen object itself, so it is inactive along with the screen, and
    // whoever opens the panel needs a reference to it. The skill cards get theirs in AddSkillCard.
    VJUISkillCardUpgradeUI& panel = screen.Add<VJUISkillCardUpgradeUI>();
    screen.Add<InlineSprites>(std::vector<Sprite>{GameArt::Arrow});
    const PopupParts popup = AddPopup(screen, "Popup", {.title = "UPGRADE SKILL", .size = {900.f, 1120.f}},
                                      Call(panel, &VJUISkillCardUpgradeUI::Close));
    RectTransform& body = popup.Body;
    panel._container = popup.Panel;
    panel._skillNameText = AddLabel(body, "Name", TopBand(0.f, 80.f), "", Styles::Title.OneLine());
    panel._skillIcon = AddIcon(body, "Icon", At(Anchor::Top, {0.f, -230.f}, Vec2(220.f)), {});
    const SignParts cost = AddTag(body, "Cost", At(Anchor::Top, {170.f, -140.f}, {120.f, 64.f}), "", Hue::Blue);
    panel._energyCostText = cost.Text;
    panel._levelText = AddLabel(body, "Level", TopBand(360.f, 56.f), "", Styles::Heading.Tinted(Palette::Sky));
    const BarParts bar = AddProgressBar(body, "Progress", TopBand(430.f, 64.f, 90.f), Palette::Purple, "");
    panel._progressFill = bar.Fill;
    panel._progressText = bar.Text;
    panel._upgradeArrow =
        AddIcon(body, "UpgradeArrow", At(Anchor::Top, {-360.f, -462.f}, Vec2(60.f)), GameArt::Arrow, Palette::Green)
            .Object();
    panel._upgradeArrow->SetLocalRotation(RotationZ(90.f));
    panel._upgradeInfoText = AddLabel(body, "Info", TopBand(520.f, 120.f, 30.f), "", Styles::Heading);
    panel._upgradeExplanationText = AddLabel(body, "Explanation", TopBand(650.f, 150.f, 30.f), "", Styles::Body);
    const ButtonParts upgrade = AddButton(body, "UpgradeButton", BottomBand(0.f, 160.f, 200.f),
                                          {.title = "UPGRADE", .price = "", .icon = GameArt::Diamond});
    upgrade.Control.ClickAction = Call(panel, &VJUISkillCardUpgradeUI::Upgrade);
    panel._upgradeButton = upgrade.Control;
    // The price label of the button serves as the upgrade text, beside the diamond icon; the title
    // "UPGRADE" stays fixed.
    panel._upgradeText = upgrade.Price;
    screen.Object().SetActive(false);
    return panel;
}

} // namespace

// The card starts with the coin back and an empty icon. It also carries the skill back, so one
// card can show either kind of reward without being rebuilt.
VJRewardCard& AddRewardCard(SceneObject& parent) {
    RectTransform& root = AddBox(parent, "RewardCard", Sized(RewardCardSize.x, RewardCardSize.y));
    VJRewardCard& card = root.Add<VJRewardCard>();
    card.CoinBG = GameArt::CoinCard;
    card.SkillBG = GameArt::SkillCard;
    card.BG = AddImage(root, "Back", Stretched(), GameArt::CoinCard);
    card.RewardImage = AddIcon(root, "Icon", At({0.f, 30.f}, Vec2(130.f)), {});
    card.AmountText = AddLabel(root, "Amount", BottomBand(12.f, 64.f, 10.f), "", Styles::Number);
    return card;
}

// Puts the gamble component on the room itself, then gives it its numbers, icons, buttons and
// result panel. The component must be added first, because the button actions and the result panel
// all refer to it.
VJChestGambleUI& BuildChestTab(RectTransform& room) {
    AddPanel(room, "Back", Stretched(20.f, 20.f, 20.f, TabBarHeight + 20.f));
    VJChestGambleUI& gamble = room.Add<VJChestGambleUI>();
    // A function instead of a ready-made object: each call builds a fresh card under the parent it
    // is given.
    gamble._rewardCardTemplate = [](SceneObject& parent) -> VJRewardCard& { return AddRewardCard(parent); };
    // Prices and reward ranges are read from the price table once, when the tab is built.
    const VJPriceTable::Chests& prices = VJPriceTable::Get().TreasureChests;
    gamble._purchaseOnePrice = prices.PurchaseOnePrice;
    gamble._purchaseTenPrice = prices.PurchaseTenPrice;
    gamble._goldPerChestMin = prices.GoldPerChestMin;
    gamble._goldPerChestMax = prices.GoldPerChestMax;
    gamble._diamondPerChestMin = prices.DiamondPerChestMin;
    gamble._diamondPerChestMax = prices.DiamondPerChestMax;
    gamble._tokenPerChestMin = prices.TokenPerChestMin;
    gamble._tokenPerChestMax = prices.TokenPerChestMax;
    gamble._goldIcon = GameArt::Gold;
    gamble._diamondIcon = GameArt::Diamond;
    AddLabel(room, "Title", TopBand(60.f, 100.f), "TREASURE CHESTS", Styles::Title);
    AddLabel(room, "Info", TopBand(170.f, 110.f, 80.f), "Gold, diamonds and skill tokens in every chest",
             Styles::Body.Tinted(Palette::Sky));
    AddRays(room, "Rays", At({0.f, 120.f}, Vec2(700.f)));
    AddIcon(room, "Chest", At({0.f, 120.f}, Vec2(520.f)), GameArt::ClosedChest);
    // The tab bar's height is added to the offset so that the buttons stay clear of the bar at the
    // bottom of the room.
    RectTransform& row = AddRow(room, "Buttons", BottomBand(TabBarHeight + 100.f, BuyButtonSize.y), 40.f);
    AddBuyButton(row, "BuyOneButton", "1 CHEST", gamble._purchaseOneButton, gamble._purchaseOnePriceText,
                 Call(gamble, &VJChestGambleUI::PurchaseOneChest));
    AddBuyButton(row, "BuyTenButton", "10 CHESTS", gamble._purchaseTenButton, gamble._purchaseTenPriceText,
                 Call(gamble, &VJChestGambleUI::PurchaseTenChests));
    AddResultPanel(room, gamble);
    return gamble;
}

// The upgrade panel goes on the menu canvas, not in the room, so that it can cover the whole menu.
// It is made before the grid because each card takes a reference to it.
void BuildSkillsTab(RectTransform& room, RectTransform& menuCanvas) {
    AddPanel(room, "Back", Stretched(20.f, 20.f, 20.f, TabBarHeight + 20.f));
    AddLabel(room, "Title", TopBand(50.f, 100.f), "SKILLS", Styles::Title);
    VJUISkillCardUpgradeUI& panel = AddUpgradePanel(menuCanvas);
    // Three columns of 320 with gaps of 20 make a grid 1000 wide. Its bottom inset is 20 more than
    // the back panel's, which keeps the cards inside that panel's edge.
    RectTransform& grid = AddGrid(room, "Cards", Stretched(30.f, 170.f, 30.f, TabBarHeight + 40.f),
                                  {.cell = SkillCardSize, .columns = 3, .spacing = {20.f, 24.f}});
    // Iterates by reference on purpose: AddSkillCard stores the address of `config`, and a copy
    // made by the loop would be gone after each turn.
    for (const VJSkillConfig& config : VJSkillTable::Get().AllSkills)
        AddSkillCard(grid, config, panel);
}

} // namespace VJ
