/*
 * Tests the checks for sprites and SVG paths. The sprite test lays faulty copies over real
 * content, loads all tables and claims the expected errors, while the path tests call the parser
 * directly and need no engine.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SvgPathData.h"
#include "games/kitbag/KitbagGame.h"
#include "support/EngineTest.h"

namespace ContentCheck {
namespace {
using namespace Engine;

class SpritesTest : public EngineTest {
protected:
    // Registers the game before a test body runs, so that its content can be loaded and checked.
    SpritesTest() { Kitbag::Game().Register(); }

    void Replace(const std::string& path, std::string_view from, std::string_view to) {
        const std::string text = Content::ReadText(path);
        // Fails when the content no longer holds the text, as no fault would be planted then. The
        // assertion leaves only this method, not the test that called it.
        ASSERT_NE(text.find(from), text.npos) << from;
        WriteContent(path, ReplaceAll(text, from, to));
    }

    static void LoadAllTables() {
        // Each path has a Guarded call of its own, so the tables are loaded one by one and not as
        // a single step.
        for (const std::string& path : Assets::Paths())
            Guarded([&] { Assets::Preload(path); });
    }
};

// Plants one fault of each kind: a misspelt name, an unknown variant and a stray letter in a path.
// Places count from 1, so the "x" after 23 characters is at 24.
TEST_F(SpritesTest, WhatTablesNameMustExistKnowItsVariantsAndDraw) {
    Replace("kitbag/shop/icons.json", R"("kitbag/art/icons/bundle")", R"("kitbag/art/icons/bundel")");
    Replace("kitbag/equipment/items.json", R"("kitbag/art/castle/icons/Saw")",
            R"("kitbag/art/castle/icons/Saw@rusty")");
    Replace("kitbag/art/icons/timed-offer.svg", R"(<path d="M26 18h56q0)", R"(<path d="M26 18h56 q0 30 -21 44 x)");
    LoadAllTables();
    SpriteCatalog::CheckAll();
    SpriteCatalog::CheckNamed();

    for (const char* fault : {R"(The sprite "kitbag/art/icons/bundel" cannot be shown)",
                              R"(The sprite "kitbag/art/castle/icons/Saw@rusty" asks for the variant "rusty")",
                              R"(timed-offer.svg: line 5: the path data has no command at "x" at 24)"})
        EXPECT_TRUE(TakeError(fault)) << fault;
}

TEST(SvgPathData, FaultsAreFoundWhereARendererWouldStop) {
    for (const char* sound :
         {"", "M0 0", "m1-2.5.5.5L3,4 5 6Z", "M0 0h1v1H0zM2 2", "M1e2-3E-1c1 2 3 4 5 6 7 8 9 10 11 12",
          "M0 0A5 5 0 1013 14a1 1 30 0 1-2 2", "M0 0 Q1 1 2 2T3 3S4 4 5 5"})
        EXPECT_EQ(SvgPathData::FindFault(sound), std::nullopt) << sound;
    // An arc's flags can be only 0 or 1, so the 2 at place 13 is no valid number there.
    const std::pair<const char*, const char*> faults[] = {
        {"L0 0", "the path data does not begin with a move"},
        {"M0 0 L1", "the path data's \"L\" needs 2 numbers before the end"},
        {"M0 0 C1 2 3 4 5", "the path data's \"C\" needs 6 numbers before the end"},
        {"M0 0 A5 5 0 2 0 1 1", "the path data's \"A\" needs 7 numbers before \"2\" at 13"},
        {"M0 0 X1 1", "the path data has no command at \"X\" at 6"},
        {"M0 0 L1 1e", "the path data's \"L\" needs 2 numbers before the end"},
        {"M0 0 L1 .", "the path data's \"L\" needs 2 numbers before \".\" at 9"},
    };
    for (const auto& [data, fault] : faults)
        EXPECT_EQ(SvgPathData::FindFault(data), fault) << data;
    // The minus begins a new number, so "5-5" makes a pair.
    EXPECT_EQ(SvgPathData::FindFaultInPoints("0,0 10 10, 5-5"), std::nullopt);
    EXPECT_EQ(SvgPathData::FindFaultInPoints("0,0 10 10 5"), "the points hold an odd count of numbers");
    EXPECT_EQ(SvgPathData::FindFaultInPoints("0 0 a"), "the points hold something else than numbers at \"a\" at 5");
}

} // namespace
} // namespace ContentCheck
