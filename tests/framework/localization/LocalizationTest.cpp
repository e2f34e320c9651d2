/*
 * Writes small translation sheets and checks what is looked up in them, how faulty rows are
 * reported, and how the language is chosen. The fixture registers the folder, and the sheets in it
 * are merged into one set of keys. Label tests then change the language and call TranslateAll to
 * see the texts follow.
 */
#include "engine/store/Store.h"
#include "framework/localization/FormattedTranslator.h"
#include "framework/localization/LocalizationIO.h"
#include "framework/localization/LocalizationLanguageCode.h"
#include "framework/localization/Translator.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

class TranslationTest : public EngineTest {
protected:
    TranslationTest() {
        // Packs the awkward cases into one sheet: a byte order mark, CRLF line ends, a blank line,
        // doubled quotes, a comma inside a quoted cell, and a backslash followed by n that must
        // come out as a line break.
        WriteContent("texts/a.csv",
                     "\xEF\xBB\xBFKey,EN,FR,DE\r\nPlay,Play,Jouer,Los\r\n\r\nSay,\"\"\"Hi\"\", you\\nall\",,x\r\n");
        WriteContent("texts/b.csv", "Key,EN\nShop,Shop");
        LocalizationData::Register("texts");
    }

    template <class T>
    static T& AddText() {
        // The label is added before the translator, which writes its text to it.
        RectTransform& rect = Scenes::Root().AddRect("Text");
        rect.Add<Label>();
        return rect.Add<T>();
    }
};

TEST_F(TranslationTest, SheetsAreMergedAndGapsGiveEnglish) {
    EXPECT_EQ(Localization::GetTranslation("Say"), "\"Hi\", you\nall");
    // The French cell exists but is empty, and it stays empty. English steps in where the sheet
    // has no such column, as for the shop, or where the language is unknown.
    EXPECT_EQ(Localization::GetTranslation("Say", "FR"), "");
    EXPECT_EQ(Localization::GetTranslation("Shop", "FR"), "Shop");
    EXPECT_EQ(Localization::GetTranslation("Play", "XX"), "Play");
    EXPECT_EQ(Localization::GetLongestString("Play"), "Jouer");
    EXPECT_EQ(Localization::GetRoughLength("Wilé"), 8);
    EXPECT_EQ(Localization::GetTranslation("play", {}, true), "");
    EXPECT_TRUE(TakeError("Key: <color=cyan>play</color> doesn't exist."));
}

TEST_F(TranslationTest, FaultyRowsAreReportedByPlaceAndCostNoOthers) {
    // This sheet is added after the folder was registered and is still read, so the sheets are not
    // loaded until they are needed.
    WriteContent("texts/c.csv", "Key,EN\nPlay,Again\nComma,a,b\nGood,\"y\nes\"\nOpen,\"never");
    EXPECT_EQ(Localization::GetTranslation("Play"), "Play");
    EXPECT_TRUE(Localization::KeyExist("Good"));
    EXPECT_TRUE(TakeError("texts/c.csv:2: the key \"Play\" is already at content/texts/a.csv:2"));
    EXPECT_TRUE(TakeError("texts/c.csv:3: 3 cells where 2 belong"));
    EXPECT_TRUE(TakeError("texts/c.csv:6: a quote is never closed"));
}

TEST_F(TranslationTest, TheStoredLanguageGoesBeforeTheDevices) {
    // Stored language, device language, expected result. An unknown stored one falls back to the
    // device, whose region is cut off, and a language without a column falls back to English.
    const std::array<const char*, 3> cases[] = {
        {"FR", "DE", "FR"}, {"XX", "DE-AT", "DE"}, {"", "NL", "EN"}, {"", "ZH", "EN"}};
    for (const auto& [stored, device, expected] : cases) {
        Store::SetString("Language", stored);
        _host.Device.Language = device;
        EXPECT_EQ(LocalizationLanguageCode::GetLanguageCode(*Localization::Set()), expected);
    }
    EXPECT_TRUE(TakeError("ZH-CN is not defined in the localization registry."));
}

TEST_F(TranslationTest, LabelsAndTheirClonesFollowTheLanguage) {
    auto& plain = AddText<Translator>();
    plain.key = "Play";
    auto& formatted = AddText<FormattedTranslator>();
    formatted.keys = {"Shop", "Play"};
    formatted.SetFormattedString("{1}/{0}");
    RunFrames();
    EXPECT_EQ(formatted.TextMesh().Text(), "Play/Shop");

    // Cloned before the language changes, with no frame run in between, so the clone has to be
    // known to TranslateAll at once.
    const SceneObject& clone = Clone(plain.Object());
    Localization::forcedLanguage = "DE";
    Localization::TranslateAll();
    EXPECT_EQ(formatted.TextMesh().Text(), "Los/Shop");
    EXPECT_EQ(clone.Get<Label>()->Text(), "Los");
}

TEST_F(TranslationTest, WithoutASelectedSheetEveryTextIsEmpty) {
    LocalizationIO::Data()->selectedSheetIndex = -1;
    EXPECT_EQ(Localization::GetTranslation("Play") + Localization::GetTranslation("Shop"), "");
    // Two lookups failed, but the message is logged once.
    EXPECT_EQ(CountLogged("No valid Localization dataset could be load."), 1);
    EXPECT_TRUE(TakeError("No valid"));
    LocalizationIO::SelectSheet(0);
    EXPECT_EQ(Localization::GetTranslation("Play"), "Play");
}

} // namespace

} // namespace Drune
