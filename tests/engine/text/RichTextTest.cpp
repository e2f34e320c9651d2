/*
 * Checks how marked-up text becomes a list of styled characters, what is left as plain text when
 * markup or UTF-8 is malformed, and where a line may end.
 */
#include "engine/text/RichText.h"

#include "engine/text/LineBreaks.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RichTextTest, TagsNestAndCloseByKind) {
    const std::vector<Character> text = ParseRichText(
        R"(<color=#ff0000>a<voffset=0.3em><color="green">b</color></voffset><size=110><b>c</b></color><sprite=20>)",
        55);
    ASSERT_EQ(text.size(), 4);
    EXPECT_EQ(text[0].Style.Tint, Colors::Red);
    EXPECT_EQ(text[1].Style.Tint, ParseRichText("<color=green>x", 55)[0].Style.Tint);
    EXPECT_FLOAT_EQ(text[1].Style.Rise, 0.3f);
    EXPECT_EQ(std::tuple(text[2].Style.Tint, text[2].Style.Rise, text[2].Style.IsBold),
              std::tuple(Colors::Red, 0, true));
    // The size of 110 over the base of 55 gives scale 2. It is still open here, while the color
    // tag was closed across it, so the sprite has no tint.
    EXPECT_EQ(std::tuple(text[3].SpriteIndex, text[3].Style.Scale, text[3].Style.Tint),
              std::tuple(20, 2.f, std::optional<Color>()));
}

TEST(RichTextTest, SizesComeInSeveralUnits) {
    // With a base size of 40 each form means 60, which is 1.5 times the base.
    for (const char* tag : {"<size=60>x", "<size=1.5em>x", "<size=150%>x", "<size=+20>x"})
        EXPECT_FLOAT_EQ(ParseRichText(tag, 40.f)[0].Style.Scale, 1.5f) << tag;
}

TEST(RichTextTest, WhatIsNoTagStaysInTheText) {
    for (const char* text : {"a < b > c", "<i>x</i>", "<color=mauve>", "<size=big>", "<sprite=>", "<b", "<>"})
        EXPECT_EQ(WithoutTags(text), text);
    // The first bracket opens no tag and stays, the closing tag without a partner vanishes, and a
    // sprite leaves no text.
    EXPECT_EQ(WithoutTags("<<b>é</b></color><sprite=0>"), "<é");
}

TEST(RichTextTest, DamagedUtf8LosesOnlyTheDamagedCharacter) {
    std::u32string codes;
    for (const Character& character : ParsePlainText("é\x80語\xE8\xAAz\xF0"))
        codes += character.Code;
    EXPECT_EQ(codes, U"é\uFFFD語\uFFFDz\uFFFD");
}

TEST(LineBreaksTest, LinesEndOnlyAtTheMarkedPlaces) {
    for (const std::u32string_view marked : {U"Go |on !", U"well-|known |-5", U"10\u00A0km",
                                             U"「武|器」|を|マー|ジ。|OK", U"무기를 |합치세요", U"แตะ|เพื่อ|เริ่ม"}) {
        std::u32string text(marked), found;
        std::erase(text, U'|');
        // Rebuilds the marked string from the bare one, asking about each neighbouring pair, so a
        // break too many shows up as well as one too few.
        for (const char32_t code : text)
            found += !found.empty() && CanBreakBetween(found.back(), code) ? std::u32string{U'|', code}
                                                                           : std::u32string{code};
        EXPECT_EQ(found, marked);
    }
}

} // namespace
} // namespace Engine
