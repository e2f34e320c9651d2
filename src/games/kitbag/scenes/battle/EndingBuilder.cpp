/*
 * Builds what the player sees when a run is lost or over: a popup that offers a revive, and an end
 * screen with a page of rewards and a page of newly unlocked weapons. Each builder lays out
 * widgets, stores references to them in QXReviveManager or QXEndUI, and binds the buttons to
 * methods of that same component. Costs, offer and product come from ReviveConfig. Both parts
 * start hidden, but in different ways: the revive popup hides its dimmer and panel and keeps its
 * root active, while the end screen turns off its whole root.
 */
#include "games/kitbag/scenes/battle/EndingBuilder.h"

#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/run/QXEndUI.h"
#include "games/kitbag/run/QXReviveManager.h"
#include "games/kitbag/run/QXReviveOfferCard.h"
#include "games/kitbag/run/ReviveConfig.h"
#include "games/kitbag/scenes/common/Indicators.h"
#include "games/kitbag/scenes/common/RewardCard.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

// A full turn takes 1.2 seconds.
constexpr float SpinnerDegreesPerSecond = -300.f;

// Puts the card component on the root of an ordinary currency counter and hands it the icon and
// the amount, so that both can be changed for each reward. The gold icon is just the one it is
// built with.
QXReviveOfferCard& AddOfferCard(SceneObject& parent) {
    const CounterParts parts = AddCounter(parent, "Reward", Sized(190.f, 68.f), CurrencyIcon(QXCurrencyType::Gold));
    QXReviveOfferCard& card = parts.Root.Add<QXReviveOfferCard>();
    card._icon = parts.Icon;
    card._amount = parts.Value;
    return card;
}

void AddReviveOffer(SceneObject& body, QXReviveManager& revive) {
    Image& card = AddImage(body, "Offer", BottomBand(0.f, 220.f), Skin("card", Hue::Purple));
    AddLabel(card.Object(), "Title", Inside(Anchor::TopLeft, {30.f, 26.f}, {450.f, 70.f}),
             Translated("InGame.Revive.Offer"), Styles::Heading.OneLine());
    RectTransform& rewards =
        AddRow(card.Object(), "Rewards", Inside(Anchor::BottomLeft, {36.f, 42.f}, {450.f, 68.f}), 32.f);
    // Only a recipe is stored here. Cards made from it become children of the row, which lays them
    // out side by side.
    revive._reviveOfferCardTemplate = Template<QXReviveOfferCard>(AddOfferCard).Under(rewards);
    revive._reviveOfferButtonPriceText =
        AddButton(card.Object(), "BuyButton", Inside(Anchor::Right, {32.f, 0.f}, {260.f, 130.f}),
                  {.hue = Hue::Yellow, .price = ""}, Call(revive, &QXReviveManager::AcceptReviveOffer))
            .Price;
    // The product and the rewards shown for it are read from the same config, and have to be
    // changed together there.
    revive._reviveOfferProductId = ReviveConfig::Get().OfferProductId;
    revive._reviveOfferRewards = ReviveConfig::Get().OfferRewards;
}

// One button serves for each way to pay for a revive, so its title is a dynamic translation and
// the manager keeps the translator to change the text.
void AddReviveButton(SceneObject& body, QXReviveManager& revive) {
    const ButtonParts confirm = AddButton(body, "ConfirmButton", BottomBand(250.f, 160.f, 110.f),
                                          {.title = Translated<QXDynamicTranslator>("InGame.ReviveFree.Free")},
                                          Call(revive, &QXReviveManager::TryAcceptRevive));
    // The order counts for texts that refer to these pictures by position: the diamond is first,
    // the film second.
    confirm.Title->SetSprites({CurrencyIcon(QXCurrencyType::Diamond), Skin("film")});
    revive._confirmButton = confirm.Control;
    revive._reviveCostTextTranslator = TranslatorOf<QXDynamicTranslator>(confirm.Title);
    revive._reviveCosts = ReviveConfig::Get().Costs;

    // Beside the manager rather than on the button, where it would start, and activate itself, as the popup opens.
    revive._rvThrobber = revive.Object().Add<QXRewardedAdButton>();
    // The ad component sits on the manager's object, so it has to be told which button it
    // controls.
    revive._rvThrobber->_button = confirm.Control;
    // Added after the button's own content, so that it covers all of it when it is switched on.
    revive._rvThrobber->_buttonFade =
        AddImage(confirm.Root, "Fade", Stretched(), Skin("rounded"), Palette::Dimmer).Object();
    revive._rvThrobber->_buttonFade->SetActive(false);
}

// The manager is on the popup's root, which stays active. Only the dimmer and the panel are hidden
// at the end, so the component is not switched off along with what it shows.
QXReviveManager& AddRevivePopup(SceneObject& screen) {
    const PopupParts popup = AddPopup(screen, "Revive",
                                      {.title = Translated("InGame.Revive.Title"),
                                       .size = {900.f, 1140.f},
                                       .hue = Hue::Red,
                                       .hasCloseButton = false});
    QXReviveManager& revive = popup.Root.Add<QXReviveManager>();
    // Added before the picture, so that the rays lie behind it.
    AddRays(popup.Body, "Rays", At(Anchor::Top, {0.f, -190.f}, Vec2(440.f)));
    AddIcon(popup.Body, "Picture", TopBand(20.f, 320.f), "kitbag/art/icons/revive");
    AddLabel(popup.Body, "Info", TopBand(370.f, 90.f), Translated("InGame.Revive.Info"));
    // The clock is registered under the manager's own index constant, so the countdown text and
    // this label agree on where to find it.
    revive._reviveCountdownText = AddLabel(popup.Body, "Countdown", TopBand(460.f, 90.f), "", Styles::Title)
                                      .SetSprite(QXReviveManager::ClockSpriteIndex, "kitbag/art/icons/clock");
    revive._reviveCountdownTextColor = Palette::Red;
    AddReviveButton(popup.Body, revive);
    AddReviveOffer(popup.Body, revive);
    // A child of the panel rather than of the body, because it hangs outside. Its centre is 90
    // below the panel's lower edge, so at a height of 116 it spans from 32 to 148 below. It hides
    // with the panel.
    AddButton(popup.Panel, "DeclineButton", At(Anchor::Bottom, {0.f, -90.f}, {420.f, 116.f}),
              {.hue = Hue::Slate, .title = Translated("InGame.Revive.Decline")},
              Call(revive, &QXReviveManager::DeclineRevive));

    revive._revivePopupBG = popup.Dimmer.Object();
    revive._revivePopupContent = popup.Panel;
    revive._revivePopupBG->SetActive(false);
    revive._revivePopupContent->SetActive(false);
    return revive;
}

/// A panel in the lower half of the screen, with room above for an emblem.
RectTransform& AddEndPanel(SceneObject& content) {
    return AddPanel(content, "Panel", At({0.f, -200.f}, {920.f, 800.f}));
}

// The offsets fit AddEndPanel: that panel's centre is at -200 and it is 800 high, so its top is at
// 200 and the ribbon at 195 straddles the edge. The emblem spans 270 to 670 above it. Add the
// heading after the panel, or the panel covers half of the ribbon.
SceneObject& AddHeading(SceneObject& content, std::string name, const char* key, Sprite emblem, Hue hue) {
    RectTransform& heading = AddBox(content, std::move(name));
    AddIcon(heading, "Emblem", At({0.f, 470.f}, {600.f, 400.f}), emblem);
    AddRibbon(heading, "Ribbon", At({0.f, 195.f}, {800.f, RibbonHeight}), Translated(key), hue);
    return heading;
}

void AddGlory(SceneObject& heading) {
    // Moved to the front of the child list, since the emblem is already there and later siblings
    // are drawn over earlier ones.
    AddRays(heading, "Rays", At({0.f, 490.f}, Vec2(760.f))).Object().SetAsFirstSibling();
}

void AddRewards(SceneObject& screen, QXEndUI& end) {
    RectTransform& content = AddBox(screen, "Rewards");
    RectTransform& panel = AddEndPanel(content);
    // Victory and defeat occupy the same place and both are left active here. Which of them shows
    // is up to QXEndUI.
    end._victoryFlag = AddHeading(content, "Victory", "End.Victory", "kitbag/art/icons/victory", Hue::Yellow);
    end._defeatFlag = AddHeading(content, "Defeat", "End.Defeat", "kitbag/art/icons/defeat", Hue::Red);
    AddGlory(*end._victoryFlag);
    AddLabel(panel, "Caption", TopBand(95.f, 70.f, 60.f), Translated("End.Rewards"),
             Styles::Heading.Tinted(Palette::Sky));
    // Left empty. Cards come from _rewardCardTemplate, which AddEndScreen sets.
    end._endUICardHolder = AddRow(AddWell(panel, "Well", TopBand(180.f, 340.f, 50.f)), "Cards", Stretched());

    // The two buttons take 330 + 466 = 796 of the panel's width of 920, which leaves little room
    // for longer titles.
    RectTransform& row = AddRow(panel, "Buttons", BottomBand(70.f, 160.f));
    AddButton(row, "ClaimButton", Sized(330.f, 160.f), {.hue = Hue::Blue, .title = Translated("End.Claim")},
              Call(end, &QXEndUI::OnRewardsContinueClicked));
    const ButtonParts video = AddButton(row, "MultiplyButton", Sized(466.f, 160.f),
                                        {.title = Translated<QXDynamicTranslator>("End.Multiply"), .isAdvert = true},
                                        Call(end, &QXEndUI::OnRewardsRVClicked));
    MakeRewardedAdButton(video);
    end._rvButtonTextTranslator = TranslatorOf<QXDynamicTranslator>(video.Title);
    // Takes the number from the component's own field, so that the title needs no second copy of
    // the multiplier.
    end._rvButtonTextTranslator->SetFormatValues({end._rewardedMultiplier});
    // Its centre is 16 inside the button's corner on both axes, so at 84 across it sticks out by
    // 26.
    end._rvThrobber =
        AddIcon(video.Root, "Throbber", At(Anchor::TopRight, Vec2(-16.f), Vec2(84.f)), Skin("spinner")).Object();
    end._rvThrobber->Add<Spin>(SpinnerDegreesPerSecond);
    end._rvThrobber->SetActive(false);
    end._rewardsContent = content;
}

void AddUnlockedWeapons(SceneObject& screen, QXEndUI& end) {
    RectTransform& content = AddBox(screen, "Weapons");
    RectTransform& panel = AddEndPanel(content);
    AddGlory(AddHeading(content, "Heading", "End.NewWeapons", "kitbag/art/icons/crate@open@rare", Hue::Purple));
    end._weaponUnlockEndUICardHolder =
        AddRow(AddWell(panel, "Well", TopBand(120.f, 400.f, 50.f)), "Cards", Stretched());
    AddButton(panel, "ContinueButton", BottomBand(70.f, 160.f, 220.f), {.title = Translated("End.Continue")},
              Call(end, &QXEndUI::OnWeaponsUnlockedContinueClicked));
    end._weaponUnlockContent = content;
    // The rewards page is left active and this one is not, so the end screen opens on the rewards.
    content.SetActive(false);
}

QXEndUI& AddEndScreen(SceneObject& screen) {
    RectTransform& root = AddBox(screen, "End");
    QXEndUI& end = root.Add<QXEndUI>();
    end._rewardCardTemplate = AddRewardCard;
    // Added first, so that it lies under both pages.
    AddDimmer(root);
    AddRewards(root, end);
    AddUnlockedWeapons(root, end);
    // Comes last, once everything is wired. The component is on this same object, so it is
    // inactive as well until the root is turned on.
    root.SetActive(false);
    return end;
}

} // namespace

void BuildEnding(const BattleStage& stage) {
    stage.Game.ReviveManager = AddRevivePopup(stage.Popups);
    stage.Game._endUI = AddEndScreen(stage.Popups);
}

} // namespace Kitbag
