/*
 * Builds the settings popup as a column of rows: three switches, a language row, a privacy button
 * and, if the caller wants it, one more. Each switch row carries a SettingsUILine with its own
 * preference key, while the other rows call the SettingsUI on the root. That component is created
 * first, because the callbacks refer to it, and gets its references to the finished widgets
 * afterwards.
 */
#include "games/kitbag/scenes/common/SettingsPopup.h"

#include "games/kitbag/scenes/common/LanguagePicker.h"
#include "games/kitbag/settings/SettingsUILine.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

constexpr Vec2 PanelSize{820.f, 900.f};
constexpr Vec2 LineSize{720.f, 124.f};
constexpr Vec2 ButtonSize{520.f, 124.f};
constexpr float Spacing = 20.f;
constexpr Vec2 ControlMargin{28.f, 0.f};

RectTransform& AddLine(SceneObject& list, const std::string& name, const std::string& icon) {
    RectTransform& line = AddWell(list, name, Sized(LineSize.x, LineSize.y));
    AddIcon(line, "Icon", Inside(Anchor::Left, ControlMargin, Vec2(80.f)), "kitbag/art/icons/" + icon);
    // The left margin clears the icon, which ends at 28 + 80 = 108, and the right one leaves room
    // for the switch or flag.
    AddLabel(line, "Title", Stretched(132.f, 10.f, 200.f, 10.f), Translated("Settings." + name),
             Styles::Heading.Left());
    return line;
}

SettingsUILine& AddSwitchLine(SceneObject& list, const std::string& name, const std::string& icon, const char* key) {
    RectTransform& row = AddLine(list, name, icon);
    const SwitchParts parts = AddSwitch(row, "Switch", Inside(Anchor::Right, ControlMargin, SwitchSize));
    // The line slides the knob from its anchor to one width left of it.
    const Vec2 onPosition(0.5f + SwitchTravel / SwitchSize.x, 0.5f);
    // The knob is 2 * SwitchTravel wide and its anchor lies SwitchTravel right of the track's
    // centre. One width to the left therefore ends SwitchTravel left of the centre, and the two
    // positions mirror each other.
    parts.Knob.GetRect().Place(onPosition, Vec2(0.f), Vec2(2.f * SwitchTravel));

    SettingsUILine& line = row.Add<SettingsUILine>();
    line._prefsKey = key;
    line._handleBG = parts.Knob.GetRect();
    line._handleImage = parts.Knob;
    line._handleImageDisabledColor = Palette::Grey;
    line._toggleImage = parts.Track;
    line._toggleImageDisabledColor = Palette::Panel;
    // The whole row reacts, so a tap on the icon or the title flips the switch as well.
    MakeTappable(row, Call(line, &SettingsUILine::Toggle));
    return line;
}

void AddLines(SceneObject& list, SettingsUI& settings) {
    settings._musicLine = AddSwitchLine(list, "Music", "music", SettingsUI::MusicKey);
    settings._soundFXLine = AddSwitchLine(list, "Sound", "sound", SettingsUI::SoundFXKey);
    settings._hapticsLine = AddSwitchLine(list, "Haptics", "vibration", SettingsUI::HapticsKey);
    RectTransform& language = AddLine(list, "Language", "globe");
    // As wide as a switch, so that it lines up with the controls in the rows above.
    settings._languageFlag = AddIcon(language, "Flag", Inside(Anchor::Right, ControlMargin, {SwitchSize.x, 92.f}), {});
    MakePressable(language, Call(settings, &SettingsUI::OnLanguageSelectionClicked));
    AddButton(list, "PrivacyButton", Sized(ButtonSize.x, ButtonSize.y),
              {.hue = Hue::Blue, .title = Translated("Settings.Privacy"), .icon = "kitbag/art/icons/privacy"},
              Call(settings, &SettingsUI::OnPrivacyPolicyClicked));
}

} // namespace

SettingsUI& AddSettingsPopup(SceneObject& screen, Button& settingsButton,
                             const std::function<void(RectTransform&)>& addLastRow) {
    RectTransform& root = AddBox(screen, "Settings");
    SettingsUI& settings = root.Add<SettingsUI>();
    // An extra row makes the panel 900 + 124 + 20 = 1044 high, which leaves the other rows as much
    // room as before.
    const Vec2 size = PanelSize + Vec2(0.f, addLastRow ? ButtonSize.y + Spacing : 0.f);
    const PopupParts popup = AddPopup(root, "Popup", {.title = Translated("Settings.Title"), .size = size},
                                      Call(settings, &SettingsUI::Close));
    RectTransform& list = AddColumn(popup.Body, "Lines", Stretched(), Spacing);
    AddLines(list, settings);
    // Calling an empty std::function throws, so the default argument must not get past this test.
    if (addLastRow)
        addLastRow(AddBox(list, "LastRow", Sized(ButtonSize.x, ButtonSize.y)));

    settings._content = popup.Panel;
    settings._closingBackground = popup.Dimmer.Object();
    settings._settingsButton = settingsButton;
    settings._languageSelectionUI = AddLanguagePicker(root);
    // Only the panel and the dimmer are hidden. The root stays active, and with it the SettingsUI
    // that has to answer the settings button.
    settings._content->SetActive(false);
    settings._closingBackground->SetActive(false);
    return settings;
}

} // namespace Kitbag
