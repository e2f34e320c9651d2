/*
 * Checks labels by what they put on screen. Each test adds labels to the test screen, builds a
 * fresh draw list and looks at the sprites, places and order of its quads. Where a font, glyph or
 * inline sprite is absent, the log is read as well, since the marker and the message belong
 * together.
 */
#include "engine/text/Label.h"
#include "engine/render/DrawList.h"
#include "engine/text/RichText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTest.h"

#include <cstdlib>

namespace Engine {
namespace {

class LabelTest : public UiTest {
protected:
    /// Without an outline, so that each glyph is one quad.
    Label& AddLabel(std::string_view text, Vec2 size = {600.f, 100.f}) {
        return AddBox(_screen, size).Add<Label>(text).SetOutlineWidth(0.f);
    }

    static std::vector<Quad> Drawn() {
        DrawList list;
        list.Build();
        return list.Quads;
    }

    static int CountMarkers() { return int(std::ranges::count(Drawn(), Sprite::White(), &Quad::Shown)); }
};

TEST_F(LabelTest, WrapsThenShrinksAndOverflowsOnlyAtItsSmallestSize) {
    Label& label = AddLabel("Pack the bag");
    const float width = label.PreferredSize(Horizontal);
    // At 0.8 of the one-line width the text keeps its default size by wrapping, so the last glyph
    // lies wholly below the first (y grows upwards).
    label.GetRect().SetSize({0.8f * width, 100.f});
    EXPECT_EQ(label.FittedFontSize(), Label::DefaultFontSize);
    EXPECT_LT(Drawn().back().ScreenRect().Max.y, Drawn().front().ScreenRect().Min.y);

    label.SetWraps(false);
    EXPECT_NEAR(label.FittedFontSize(), 0.8f * Label::DefaultFontSize, 0.5f);
    EXPECT_FALSE(label.Overflows());

    // Fitting half the width would take half the default size, which is under the minimum, so the
    // size stops there and the text sticks out.
    label.GetRect().SetSize({0.5f * width, 100.f});
    EXPECT_EQ(label.FittedFontSize(), Label::DefaultMinFontSize);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(LabelTest, EachLabelHasItsOwnInlineSprites) {
    AddLabel("<sprite=0>").SetSprites({Sprite::SoftDot()});
    AddLabel("<sprite=0>").SetSprites({"kitbag/art/hand/Knife"});
    const std::vector<Quad> quads = Drawn();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].Shown, Sprite::SoftDot());
    EXPECT_EQ(quads[1].Shown, Sprite("kitbag/art/hand/Knife"));
}

TEST_F(LabelTest, RightToLeftTextBeginsAtTheRightAndArabicLettersJoin) {
    Label& label = AddLabel("<sprite=0>\u05e9\u05dc").SetSprites({Sprite::SoftDot()});
    // The sprite is first in the text but last among the quads, which run from left to right.
    EXPECT_EQ(Drawn().back().Shown, Sprite::SoftDot());

    label.SetText("\u0647\u0647");
    EXPECT_NE(Drawn().front().Source, Drawn().back().Source);
}

TEST_F(LabelTest, AMissingGlyphOrInlineSpriteIsLoggedOnceAndShowsAMarker) {
    AddLabel("a\U0010FFFD<sprite=3>");
    AddLabel("\U0010FFFD\u0416\u4e2d\u0e01");
    // The unknown character counts once in each label and the sprite index without a sprite once;
    // the Cyrillic, Chinese and Thai letters must add none.
    EXPECT_EQ(CountMarkers(), 3);
    EXPECT_EQ(CountLogged("No font has the character"), 1);
    EXPECT_TRUE(TakeError("<sprite=3>"));
}

TEST_F(LabelTest, WithoutAnyFontItSaysWhichToInstallAndShowsMarkers) {
    WriteContent("fonts.conf", "<fontconfig><cachedir>/nonexistent</cachedir></fontconfig>");
    setenv("FONTCONFIG_FILE", (_host.ContentFolders().front() / "fonts.conf").c_str(), 1);
    AddLabel("a b");
    AddLabel("b");
    EXPECT_EQ(CountMarkers(), 3);
    EXPECT_EQ(CountLogged("is not installed"), 1);
    EXPECT_TRUE(TakeError("fonts-league-spartan"));
}

TEST_F(LabelTest, ATypedTextComesLetterByLetterWithItsTagsWhole) {
    Label& label = AddLabel("Old");
    TypeText(label, "<color=red>LO</color>A<sprite=0>D", 1.f).With(Ease::Linear);
    EXPECT_EQ(label.Text(), "Old");
    std::vector<std::string> seen;
    // Five steps share one second, 0.2 s each. The 0.1 s head start puts the samples at 0.3, 0.5
    // and so on, midway between steps: at 0.3 s 1.5 steps have passed, so one letter shows.
    RunSeconds(0.1f);
    for (int i = 0; i < 5; ++i) {
        RunSeconds(0.2f);
        seen.push_back(label.Text());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"<color=red>L", "<color=red>LO</color>", "<color=red>LO</color>A",
                                        "<color=red>LO</color>A<sprite=0>", "<color=red>LO</color>A<sprite=0>D"}));
    TypeText(label, "LOADING...", 0.f);
    RunFrames();
    EXPECT_EQ(label.Text(), "LOADING...");
    EXPECT_EQ(RichTextPrefix("<b>ÄÖ</b>", 1), "<b>Ä");
}

} // namespace
} // namespace Engine
