/*
 * Turns numbers into display text and rescales a number inside a sentence. ScaleFloat takes the
 * longest path: it cuts the first number out, multiplies it, then cuts the text on both sides out
 * of a padded copy and joins the three parts. A text without a readable number comes back as it
 * was, and a missing product gives an empty text.
 */
#include "framework/utils/StringExtensions.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace Drune {
using namespace Engine;

namespace {

constexpr std::string_view TwoDecimalsAtMost = "0.##";
constexpr std::string_view NumberCharacters = "0123456789+.,";
constexpr std::string_view NonTextCharacters = "0123456789+.,-?";

/// Takes the first run of characters that are (or are not) in the set off the front of the text.
std::string_view TakeRun(std::string_view& text, std::string_view set, bool isInSet) {
    const auto belongs = [&](char character) { return (set.find(character) != set.npos) == isInSet; };
    const auto first = std::ranges::find_if(text, belongs);
    const auto last = std::find_if_not(first, text.end(), belongs);
    // Whatever stands before the run is dropped as well: from "Deal 10 damage" the number set
    // takes "10" and leaves " damage".
    text = {last, text.end()};
    return {first, last};
}

std::string WithoutFirstAndLastCharacter(std::string text) {
    // In UTF-8 these bytes continue a character; dropping them leaves one byte of the last
    // character for the cut below.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (continuesCharacter(text.back()))
        text.pop_back();
    return text.substr(1, text.size() - 2);
}

std::string CurrencyPrefix(const std::string& code) {
    constexpr std::pair<std::string_view, const char*> Symbols[] = {
        {"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}, {"JPY", "¥"}};
    for (const auto& [known, symbol] : Symbols)
        if (code == known)
            return symbol;
    return code + ' ';
}

} // namespace

std::string StringExtensions::ToCommaSeparatedText(int value) {
    return ToText(value, "N0");
}

std::string StringExtensions::ToAbbreviatedString(int number) {
    constexpr std::pair<double, char> Steps[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    // Tried from the largest unit down, so 1,500,000 becomes "1.5M" and not "1500K". Negative
    // numbers reach no unit and keep their full digits.
    for (const auto& [unit, suffix] : Steps)
        if (number >= unit)
            return ToText(number / unit, TwoDecimalsAtMost) + suffix;
    return ToCommaSeparatedText(number);
}

std::string StringExtensions::ScaleFloat(std::string_view text, float factor) {
    std::string_view rest = text;
    const std::string_view digits = TakeRun(rest, NumberCharacters, true);
    const std::optional<float> number = ParseFloat(ReplaceAll(digits, ",", "."));
    if (!number)
        return std::string(text);
    // A decimal comma is read as a point and put back afterwards: "2,5" times 1.5 becomes "3,75".
    const std::string scaled =
        ReplaceAll(ToText(*number * factor, TwoDecimalsAtMost), ".", Contains(digits, ",") ? "," : ".");

    // The wrapping makes sure that there is a run of text on either side of the number.
    const std::string wrapped = Format("_{0}_", text);
    // Starts over, since taking the digits also dropped the text in front of them.
    rest = wrapped;
    const std::string_view before = TakeRun(rest, NonTextCharacters, false);
    const std::string_view after = TakeRun(rest, NonTextCharacters, false);
    return WithoutFirstAndLastCharacter(Format("{0}{1}{2}", before, scaled, after));
}

std::string StringExtensions::ToCustomPriceString(const std::optional<IAPInfo>& productInfo, float scale) {
    if (!productInfo)
        return {};
    return CurrencyPrefix(productInfo->CurrencyCode) +
           ToText(float(productInfo->CurrencyAmount) * scale, TwoDecimalsAtMost);
}

} // namespace Drune
