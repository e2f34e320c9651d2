/*
 * Builds a popup with a grid of pressable cards, one for each language in the service settings.
 * Pressing a card passes its code to the QXLanguageSelectionUI on the root, and closing the popup
 * calls Hide on the same component.
 */
#include "games/kitbag/scenes/common/LanguagePicker.h"

#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/config/ServicesConfig.h"
#include "games/kitbag/config/Tables.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

// Three columns of 270 take 810 of the popup's width of 960.
constexpr GridShape Languages{.cell = {270.f, 200.f}, .columns = 3};

// The name is shown as the settings give it, not looked up as a translation, so players can find
// their own language whichever one is current.
void AddLanguage(SceneObject& grid, const std::string& code, const std::string& name, Action onClick) {
    RectTransform& card = AddImage(grid, code, Stretched(), Skin("card", Hue::Slate)).GetRect();
    AddIcon(card, "Flag", TopBand(24.f, 96.f), LanguageFlag(code));
    AddLabel(card, "Name", BottomBand(22.f, 56.f, 16.f), name, Styles::Body.OneLine());
    MakePressable(card, std::move(onClick));
}

} // namespace

QXLanguageSelectionUI& AddLanguagePicker(SceneObject& screen) {
    RectTransform& root = AddBox(screen, "LanguagePicker");
    QXLanguageSelectionUI& picker = root.Add<QXLanguageSelectionUI>();
    const PopupParts popup = AddPopup(root, "Popup", {.title = Translated("Language.Title"), .size = {960.f, 1260.f}},
                                      Call(picker, &QXLanguageSelectionUI::Hide));
    RectTransform& grid = AddGrid(popup.Body, "Languages", Stretched(), Languages);
    for (const auto& [code, name] : Tables::ServiceSettings().Languages)
        AddLanguage(grid, code, name, Call(picker, &QXLanguageSelectionUI::OnLanguageSwitched, code));
    picker._fader = popup.Fader;
    picker._content = popup.Panel;
    picker._exitButton = popup.Close;
    root.SetActive(false);
    return picker;
}

} // namespace Kitbag
