/*
 * Builds the summon button, and the unique item button with its popup of three weapon choices.
 * Each builder lays out the widgets first, then adds a component to the button or popup root and
 * hands it the parts it has to drive. Clicks go to methods of those components, and the finished
 * objects are stored on the stage's game, where other code picks them up. The unique button needs
 * its popup's manager, so the popup is built before it.
 */
#include "games/kitbag/scenes/battle/SummonBuilder.h"

#include "engine/core/Format.h"
#include "framework/feedback/ButtonShineEffect.h"
#include "games/kitbag/bag/IPlaceable.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/bag/QXUniqueItemButton.h"
#include "games/kitbag/bag/QXUniqueItemManager.h"
#include "games/kitbag/bag/QXUniqueItemPopupChoice.h"
#include "games/kitbag/config/BagConfig.h"
#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/economy/QXRewardedAdButton.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "widgets/Widgets.h"

namespace Kitbag {

namespace {

constexpr float SummonFontSize = 56.f;
constexpr Color DisabledText = Color::Hex(0xd5d9e6);
constexpr Color NoAdvertVeil = Palette::Ink.WithAlpha(0.6f);

/// The camera pans down for the popup, which then stands under the bag, in the board's place.
constexpr Spot PopupSpot = At({0.f, -598.f}, {1030.f, 720.f});
constexpr Color LightDimmer = Palette::Dimmer.WithAlpha(0.35f);
constexpr int ChoiceCount = 3;
constexpr Vec2 ChoiceSize{290.f, 510.f};
// Three choices of 290 and two gaps of 18 take 906, which fits the popup's width of 1030.
constexpr float ChoiceGap = 18.f;
// One full turn each second.
constexpr float ThrobberDegreesPerSecond = -360.f;

ButtonShineEffect& AddShine(const ButtonParts& button) {
    ButtonShineEffect& shine = button.Root.Add<ButtonShineEffect>();
    shine._button = button.Control;
    shine._image = button.Face;
    return shine;
}

// The veil is a grey image stretched over the button's face. It is created switched off, and the
// advert component holds on to it to show it later.
QXRewardedAdButton& AddAdvertVeil(const ButtonParts& button) {
    QXRewardedAdButton& advert = button.Root.Add<QXRewardedAdButton>();
    advert._buttonFade =
        AddImage(button.Face.Object(), "Fade", Stretched(), Skin("button", Hue::Grey), NoAdvertVeil).Object();
    advert._buttonFade->SetActive(false);
    return advert;
}

// The pictures of all the weapons on offer are stacked in the one frame, and the map finds them by
// name. A weapon that several entries offer gets a single picture. Just the first item of an entry
// counts, so an entry must have at least one. The wave's config is read here, at building time.
void AddWeaponPictures(QXUniqueItemPopupChoice& choice, SceneObject& frame) {
    for (const QXBuyEntry& entry : QXGameManager::CurrentWaveConfig().UniqueBuyConfig.BuyEntries)
        if (const QXPlaceableName name = entry.Items.front().PlaceableName; !choice._weaponVisuals.Contains(name))
            choice._weaponVisuals[name] =
                AddIcon(frame, NameOf(name) + "Picture", Stretched(), WeaponPicture(name, IPlaceable::MaxLevel))
                    .Object();
}

// The card and the Claim button share one action, so a press anywhere on the choice claims it. The
// card ends 124 above the bottom and the button is 112 high, which leaves a gap of 12.
QXUniqueItemPopupChoice& AddChoice(SceneObject& row, int number) {
    RectTransform& root = AddBox(row, Format("Choice{0}", number), Sized(ChoiceSize.x, ChoiceSize.y));
    auto& choice = root.Add<QXUniqueItemPopupChoice>();
    const Action claim = Call(choice, &QXUniqueItemPopupChoice::Claim);
    MakePressable(root, claim);
    const CardParts card = AddCard(root, "Card", Stretched(0.f, 0.f, 0.f, 124.f), {.hue = Hue::Purple, .title = ""});
    choice._itemName = card.Title.SetFontSize(Styles::Body.Size);
    AddWeaponPictures(choice, card.Picture.Object());
    AddButton(root, "Claim", BottomBand(0.f, 112.f), {.title = Translated("InGame.Unique.Claim"), .isAdvert = true},
              claim);
    // Added to the card after its picture, and hidden until an advert is being waited for.
    choice._rvThrobber = AddIcon(card.Root, "Throbber", Sized(130.f, 130.f), Skin("spinner")).Object();
    choice._rvThrobber->Add<Spin>(ThrobberDegreesPerSecond);
    choice._rvThrobber->SetActive(false);
    return choice;
}

// The manager sits on the popup's root, while the panel and the dimmer are handed to it as
// separate parts, since they open and close on their own.
QXUniqueItemManager& AddUniquePopup(SceneObject& popups) {
    const PopupParts popup =
        AddPopup(popups, "UniquePopup",
                 {.title = Translated("InGame.Unique.Title"), .size = PopupSpot.SizeDelta, .hue = Hue::Purple});
    auto& manager = popup.Root.Add<QXUniqueItemManager>();
    // Set before AddUniqueButton runs, because that function reads the cap for its first text.
    manager.UniqueBuyCap = BagConfig::Get().UniqueBuyCap;
    manager._popup = Put(popup.Panel, PopupSpot);
    manager._backgroundBlocker = popup.Dimmer;
    popup.Close->ClickAction = Call(manager, &QXUniqueItemManager::ClosePopup);
    // Replaces the popup's own dimmer colour with a fainter one, so that the bag above stays easy
    // to see.
    popup.Dimmer.Object().Get<Image>()->SetColor(LightDimmer);
    popup.Dimmer.Object().SetActive(false);

    RectTransform& row = AddRow(popup.Body, "Choices", Stretched(), ChoiceGap);
    // Numbers run from 1 for the names, so Choice1 is at index 0 of _choiceButtons.
    for (int number = 1; number <= ChoiceCount; ++number)
        manager._choiceButtons.push_back(AddChoice(row, number));
    // The panel starts shrunk to nothing and the dimmer switched off, so the popup cannot be seen
    // until it is opened, though its root stays active.
    popup.Panel.SetLocalScale(0.f);
    return manager;
}

QXUniqueItemButton& AddUniqueButton(SceneObject& slot, QXUniqueItemManager& manager) {
    const ButtonLook look{.hue = Hue::Purple,
                          .title = Translated("InGame.Unique"),
                          .price = Translated<QXDynamicTranslator>("InGame.Unique.Count")};
    const ButtonParts parts = AddButton(slot, "UniqueButton", Stretched(), look,
                                        Call(manager, &QXUniqueItemManager::OnUniqueItemButtonClicked));
    auto& button = parts.Root.Add<QXUniqueItemButton>();
    button._button = parts.Control;
    button._uniqueText = parts.Title;
    button._costText = parts.Price;
    button._costTextTranslator = TranslatorOf<QXDynamicTranslator>(parts.Price);
    // Both values start at the cap, so a cap of 3 is shown as 3 out of 3 before anything is
    // bought.
    button._costTextTranslator->SetFormatValues({manager.UniqueBuyCap, manager.UniqueBuyCap});
    button._buttonShineEffect = AddShine(parts);
    button._disabledColor = DisabledText;
    return button;
}

} // namespace

void BuildSummonButton(const BattleStage& stage) {
    stage.SummonButtonSlot.Add<InlineSprites>(
        std::vector{CurrencyIcon(QXCurrencyType::Gold), CurrencyIcon(QXCurrencyType::Diamond), Skin("film")});
    // No action is passed to AddButton, because the QXBuyButton that handles the click needs the
    // button's parts and so comes later.
    const ButtonLook look{.hue = Hue::Blue, .title = Translated<QXDynamicTranslator>(""), .fontSize = SummonFontSize};
    const ButtonParts parts = AddButton(stage.SummonButtonSlot, "SummonButton", Stretched(), look);
    // The veil switches itself on as it starts; the button starts after it, and has the last word.
    QXRewardedAdButton& veil = AddAdvertVeil(parts);
    QXBuyButton& button = parts.Root.Add<QXBuyButton>();
    button._button = parts.Control;
    button._summonText = parts.Title;
    button._summonTextTranslator = TranslatorOf<QXDynamicTranslator>(parts.Title);
    button._buttonShineEffect = AddShine(parts);
    button._rvThrobber = veil;
    button._disabledColor = DisabledText;
    parts.Control.ClickAction = Call(button, &QXBuyButton::TryBuyPlaceables);
    // BuildTutorial reads the button from here, so it has to run after this function.
    stage.Game._buyButton = button;
}

// The manager and the button refer to each other: the button is made with the manager for its
// clicks, then given back to it.
void BuildUniqueItems(const BattleStage& stage) {
    QXUniqueItemManager& manager = AddUniquePopup(stage.Popups);
    manager.UniqueItemButton = AddUniqueButton(stage.UniqueButtonSlot, manager);
    stage.Game.UniqueItemManager = manager;
    stage.Game._uniqueItemButton = manager.UniqueItemButton;
}

} // namespace Kitbag
