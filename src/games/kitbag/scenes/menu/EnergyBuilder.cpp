/*
 * Creates the energy manager and connects it to three places: a counter with a timer in the top
 * bar, the text on the start button, and a popup with two ways to refill. The manager comes first
 * because the buttons are bound to its methods as they are made. The start button is reached
 * through the menu's WorldSelectorUI and its _startButtonImage, so BuildBattleTab has to run
 * before BuildEnergy.
 */
#include "games/kitbag/scenes/menu/EnergyBuilder.h"

#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/menu/QXEnergyManager.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

constexpr const char* EnergyIcon = "kitbag/art/icons/energy";
/// Either refill fills an empty reserve.
constexpr int RefillAmount = 5;
// A full turn takes 360 / 300 = 1.2 seconds.
constexpr float SpinnerDegreesPerSecond = -300.f;
// Shared by both refill buttons and the throbber, which therefore covers its button exactly.
constexpr Spot RefillButtonSpot = BottomBand(22.f, 116.f, 22.f);

void AddEnergyCounter(QXEnergyManager& energy, SceneObject& topBar) {
    const CounterParts counter = AddCounter(topBar, "EnergyCounter", CounterSpot(0), EnergyIcon);
    // The whole counter is pressable and opens the popup, so the player can refill without first
    // running out.
    MakePressable(counter.Root, Call(energy, &QXEnergyManager::OpenEnergyPopup));
    energy._energyText = counter.Value;
    energy._timerText =
        AddLabel(counter.Root, "Timer", At({24.f, -52.f}, {190.f, 42.f}), "", Styles::Note.Sized(32.f).OneLine());
}

// The text is made with the start key, and the restart key is stored next to it. The sprite list
// goes on the face, the parent of the text.
void AddStartButtonText(QXEnergyManager& energy, SceneObject& face) {
    face.Add<InlineSprites>(std::vector<Sprite>{EnergyIcon});
    energy._startButtonTextKey = "Menu.Start";
    energy._restartButtonTextKey = "Menu.Restart";
    energy._startButtonTextTranslator =
        AddTranslated<QXDynamicTranslator>(face, "Text", Stretched(24.f, 14.f, 24.f, 26.f), energy._startButtonTextKey,
                                           Styles::Title.Sized(76.f).OneLine());
}

// Returns the card so that the caller can put its button inside. The height of 450 matches that of
// the row in the popup.
RectTransform& AddOffer(SceneObject& row, std::string name, Hue hue, std::string titleKey) {
    RectTransform& card = AddImage(row, std::move(name), Sized(330.f, 450.f), Skin("card", hue)).GetRect();
    AddRays(card, "Rays", At({0.f, 40.f}, Vec2(290.f)), Colors::White);
    AddIcon(card, "Picture", At({0.f, 40.f}, Vec2(180.f)), EnergyIcon);
    AddLabel(card, "Title", TopBand(22.f, 64.f, 20.f), Translated(std::move(titleKey)));
    return card;
}

void AddVideoOffer(QXEnergyManager& energy, SceneObject& row) {
    const ButtonParts button = AddButton(
        AddOffer(row, "VideoOffer", Hue::Blue, "Energy.Free"), "EnergyVideoButton", RefillButtonSpot,
        {.hue = Hue::Yellow, .title = Translated<QXDynamicTranslator>("Energy.VideosLeft"), .icon = Skin("film")},
        Call(energy, &QXEnergyManager::PlayRVForEnergy, RefillAmount));
    energy._5EnergyButton = button.Control;
    // The translator is made inside the button's look and fetched back from the finished title, so
    // both places have to name the same type.
    energy._rvButtonTextTranslator = TranslatorOf<QXDynamicTranslator>(button.Title);
    // Beside the button and over it, so that it keeps a second press away.
    Image& throbber = AddImage(*button.Root.Parent(), "Throbber", RefillButtonSpot, Skin("button", Hue::Slate));
    // Without this the throbber would only be drawn, and presses would go through to the button
    // below.
    throbber.SetTakesPresses(true);
    AddIcon(throbber.Object(), "Spinner", At({0.f, 6.f}, Vec2(72.f)), Skin("spinner"))
        .Object()
        .Add<Spin>(SpinnerDegreesPerSecond);
    energy._x5EnergyThrobber = throbber.Object();
    // Hidden at first, so the video button can be pressed until the manager shows the throbber.
    energy._x5EnergyThrobber->SetActive(false);
}

void AddDiamondOffer(QXEnergyManager& energy, SceneObject& row) {
    // The price becomes text once, here; a price that changed later would not reach the button.
    const ButtonLook look{.price = ToText(QXEnergyManager::_15EnergyPrice),
                          .icon = CurrencyIcon(QXCurrencyType::Diamond)};
    // The button passes RefillAmount, so the request is for 5 here too, whatever the number in the
    // field's name.
    energy._15EnergyButton =
        AddButton(AddOffer(row, "DiamondOffer", Hue::Purple, "Energy.Instant"), "EnergyDiamondButton", RefillButtonSpot,
                  look, Call(energy, &QXEnergyManager::TrySpendDiamondsForEnergy, RefillAmount))
            .Control;
}

// It is shown a fifth larger than it is built.
void AddEnergyPopup(QXEnergyManager& energy, SceneObject& popups) {
    const PopupParts popup =
        AddPopup(popups, "EnergyPopup", {.title = Translated("Energy.Title"), .size = {790.f, 750.f}},
                 Call(energy, &QXEnergyManager::CloseEnergyPopup));
    // The hint's two numbers are read from the manager at this moment, so they have to hold their
    // final values before the popup is built.
    AddTranslated<QXDynamicTranslator>(popup.Body, "Hint", TopBand(0.f, 116.f), "Energy.Hint", Styles::Note)
        .SetFormatValues({energy._minutesPerEnergy, energy._maxEnergy});
    RectTransform& row = AddRow(popup.Body, "Offers", BottomBand(0.f, 450.f));
    AddVideoOffer(energy, row);
    AddDiamondOffer(energy, row);
    energy._energyPopup = popup.Root;
    // The dimmer and the panel are kept apart from the root, so that each can be animated on its
    // own.
    energy._energyPopupClosingBackground = popup.Dimmer.Object();
    energy._energyPopupContent = popup.Panel;
    popup.Root.SetActive(false);
}

} // namespace

void BuildEnergy(const MenuStage& stage) {
    auto& energy = stage.Root.AddChild("EnergyManager").Add<QXEnergyManager>();
    energy._energySprite = EnergyIcon;
    AddEnergyCounter(energy, stage.TopBar);
    // Both pointers are followed without a check, so a menu with no selector or no start button
    // face fails here.
    AddStartButtonText(energy, stage.Menu.WorldSelectorUI->_startButtonImage->Object());
    AddEnergyPopup(energy, stage.Popups);
    stage.Menu.EnergyManager = energy;
}

} // namespace Kitbag
