/*
 * Tests the checks of translated texts: one test writes a faulty sheet, the other breaks keys that
 * tables, scenes, templates and code use. Each expected error is claimed, and any left over fails
 * the test.
 */
#include "content_check/Texts.h"

#include "engine/assets/Content.h"
#include "engine/core/Strings.h"
#include "games/kitbag/KitbagGame.h"
#include "support/EngineTest.h"

#include <fstream>

namespace ContentCheck {
namespace {
using namespace Engine;

class TextsTest : public EngineTest {
protected:
    TextsTest() { Kitbag::Game().Register(); }

    // Matches the key between a line break and a comma, so longer keys that contain it stay as
    // they are. The added x leaves the old key without a text.
    void Misspell(const std::string& sheet, const std::string& key) {
        const std::string path = "kitbag/texts/" + sheet + ".csv";
        WriteContent(path, ReplaceAll(Content::ReadText(path), '\n' + key + ',', '\n' + key + "x,"));
    }
};

TEST_F(TextsTest, FaultyCellsAndColumnsAreReportedByPlace) {
    WriteContent("kitbag/texts/test.csv", "Key,EN,DE,NL\n"
                                          "Reordered,{0} of <b>{1}</b>,<b>{1}</b>: {0},{0} <b>{1}</b>\n"
                                          "Empty,Yes, ,Ja\n"
                                          "Placeholder,Wave {0},Welle {1},Golf {0}}\n"
                                          "Tag,<sprite=0> Buy,<sprite=1> Kauf,<sprite=0> Koop\n"
                                          "Glyph,Star,\U0010FFFD,Ster\n");
    TextsAreTranslated();
    for (const char* fault :
         {"test.csv:1: the column", "test.csv:1: NL is not among", "test.csv:3: DE: the cell is empty",
          "test.csv:4: DE: the placeholders", "test.csv:4: NL: the placeholders", "test.csv:5: DE: the placeholders",
          "test.csv:6: DE: no font has the character U+10FFFD"})
        EXPECT_TRUE(TakeError(fault)) << fault;
}

TEST_F(TextsTest, AMissingKeyIsFoundWhereverItIsUsed) {
    Misspell("talents", "Talent.Luck.Title");
    Misspell("equipment", "Buzz Saw");
    Misspell("worlds", "World.Redrock");
    Misspell("battle", "InGame.Leave.Stay");
    Misspell("shop", "Shop.Freebies.Claimed");
    Misspell("settings", "Consent_Yes");
    std::filesystem::create_directory(_folder / "src");
    // Only "InGame.Waev" is wrong here. The other three keys must be found, or their errors would
    // remain unclaimed.
    std::ofstream(_folder / "src/Code.cpp") << R"("InGame.Wave" "InGame.Waev" "HowToPlay.Pack" "Publisher.NoAds")";

    // All three checks run before any error is claimed, as the broken keys are used in different
    // kinds of places.
    KeysInTablesExist();
    KeysInScenesAndTemplatesExist();
    KeysInCodeExist(_folder / "src");
    for (const char* key : {"Talent.Luck.Title", "Buzz Saw", "World.Redrock", "InGame.Leave.Stay",
                            "Shop.Freebies.Claimed", "Consent_Yes", "InGame.Waev"})
        EXPECT_TRUE(TakeError(fmt::format("there is no text \"{}\"", key))) << key;
}

} // namespace
} // namespace ContentCheck
