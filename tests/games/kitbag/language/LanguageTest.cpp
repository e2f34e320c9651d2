/*
 * Checks that picking a language changes the shown texts and is stored, and that a stored choice
 * is used at the next start.
 */
#include "../economy/ServicesTest.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/language/QXLocalizationManager.h"
#include "games/kitbag/scenes/common/LanguagePicker.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

using LanguageTest = ServicesTest;

TEST_F(LanguageTest, ThePickerRetranslatesAndStoresWhileTheGameStandsStill) {
    // Written before the services start, so that the key is known when the texts are read.
    WriteContent("kitbag/texts/test.csv", "Key,EN,DE\nTest.Wave,Wave {0}/{1},Welle {0}/{1}\n");
    StartServices();
    EXPECT_EQ(Prefs::GetString("LanguageSelection"), "EN");
    RectTransform& screen = AddScreen(Scenes::Root(), "Screen");
    auto& wave = AddTranslated<QXDynamicTranslator>(screen, "Wave", Sized(400.f, 80.f), "Test.Wave");
    wave.SetFormatValues({3, 10});
    QXLanguageSelectionUI& picker = AddLanguagePicker(screen);

    // With time at a standstill, the picker can open and close only if its animations run on
    // unscaled time.
    Time::SetScale(0.f);
    picker.Show();
    RunSeconds(0.5f);
    Tap(picker.Object().Find("Popup/Panel/Body/Languages/DE")->Position());
    RunSeconds(0.5f);
    // An unknown code must be ignored: text and stored choice both stay German. The values 3 and
    // 10 were set once and have to be filled into the new translation as well.
    QXLocalizationManager::Instance()->SetLanguageCode("XX");
    EXPECT_EQ(wave.OwnText().Text(), "Welle 3/10");
    EXPECT_EQ(Prefs::GetString("LanguageSelection"), "DE");
    EXPECT_FALSE(picker.Object().IsActive());
}

TEST_F(LanguageTest, AStoredChoiceOutranksTheDevice) {
    // Stored before the start, which is when the choice is read.
    Prefs::SetString("LanguageSelection", "JA");
    StartServices();
    EXPECT_EQ(Localization::LanguageCode(), "JA");
}

} // namespace
} // namespace Kitbag
