/*
 * Runs rounding, formatting, parsing and stored dates against tables of inputs and expected
 * results, most of them at an edge. Two rounding rules stand side by side: RoundToInt takes halves
 * to the even neighbour, while formatted text takes them away from zero. Text that can't be parsed
 * gives an empty optional, whereas a broken format text throws.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(NumbersTest, HalvesRoundToEvenAndConversionsStopAtTheLimits) {
    // Both 1.5 and 2.5 lie halfway, and the even neighbour wins, so 74.5 goes down to 74. A value
    // beyond the range of int stops at its limit, and NaN becomes 0.
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},           {74.5, 74},
                                            {-2.5, -2}, {1e12, 2147483647}, {std::nan(""), 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(NumbersTest, FormatsRoundHalvesAwayFromZeroAndABareFloatHasSevenDigits) {
    // The float nearest to 2.675 lies slightly below it and still gives 2.68, so the halves are
    // those of the decimal digits, not of the binary value. A negative value that rounds to zero
    // loses its sign.
    const std::tuple<FormatValue, const char*, const char*> cases[] = {{2.5, "F0", "3"},
                                                                       {-2.5, "F0", "-3"},
                                                                       {2.675f, "F2", "2.68"},
                                                                       {9.995, "F2", "10.00"},
                                                                       {-0.4, "F0", "0"},
                                                                       {0.05, "0.#", "0.1"},
                                                                       {1.f, "0.##", "1"},
                                                                       {7, "D2", "07"},
                                                                       {1234567, "N0", "1,234,567"},
                                                                       {0.1f + 0.2f, "", "0.3"},
                                                                       {1.f / 3.f, "", "0.3333333"},
                                                                       {100.f, "", "100"},
                                                                       {1.5e7f, "", "1.5E+07"},
                                                                       {0.125f, "0%", "13%"},
                                                                       {std::nanf(""), "F1", "NaN"}};
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(ToText(value, format), text);
}

TEST(NumbersTest, AFormatTextFillsItsPlacesOrThrows) {
    // Doubled braces stand for one literal brace, so the first place comes out as {a}. The 3 after
    // the comma is a width, filled with spaces on the left.
    EXPECT_EQ(Format("{{{1}}} {0:F1}|{0,3}|{2}", 5, "a", true), "{a} 5.0|  5|True");
    for (const char* broken : {"{1}", "{0", "0}", "{}", "{-1}", "{0:Q}", "{0,99999}"})
        EXPECT_THROW(Format(broken, 5), FormatError) << broken;
}

TEST(NumbersTest, ParsingTakesTheWholeTextOrFails) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150.f);
    // The last text is one more than the largest int.
    for (const char* text : {"", "12a", "1.5", "1 2", "+-1", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    for (const char* text : {"1,5", "1.5f", "nan", "inf", "1e99"})
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
}

TEST(DatesTest, StoredFormsReadBackAndDamagedOnesAreRefused) {
    // 3723 seconds are one hour, two minutes and three seconds.
    const DateTime leapDay = DateTime::FromDate(2024, 2, 29, DateTimeKind::Utc).AddSeconds(3723);
    EXPECT_EQ(leapDay.ToText(), "02/29/2024 01:02:03");
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1'709'168'523);
    EXPECT_EQ(DateTime::Parse(leapDay.ToText()), leapDay);
    EXPECT_EQ(DateTime::ParseBinary(std::to_string(leapDay.ToBinary())), leapDay);
    EXPECT_EQ(DateTime::FromBinary(leapDay.ToBinary())->Kind(), DateTimeKind::Utc);

    // In turn: 2023 has no 29 February, there is no month 13, no hour 24, and the time is absent.
    for (const char* text : {"02/29/2023 01:02:03", "13/01/2024 01:02:03", "02/29/2024 24:02:03", "02/29/2024"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    EXPECT_EQ(DateTime::ParseBinary("9223372036854775807"), std::nullopt);
    // A sum beyond the range stops at the last tick instead of overflowing.
    EXPECT_EQ(leapDay.AddDays(1e30).Ticks(), DateTime::MaxTicks);
}

} // namespace
} // namespace Engine
