/*
 * Turns numbers into text by a format, and text back into numbers. `FormatList` walks a text and
 * hands each place to `FillPlace`, which asks the chosen value for its text. A number becomes a
 * `Decimal`, a format becomes a `Layout`, and `LayOut` rounds the one and writes it by the other;
 * without a format `General` picks plain or exponent notation. Numbers are read by `ParseWhole`,
 * which also serves the indexes, widths and counts inside formats.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int IntegerDigits = 19;
constexpr int MaxPrecision = 99;
constexpr int MaxWidth = 1000;

/// A number as 0.Digits times ten to the Point. Rounding these digits, not the binary value, makes 2.675 a half.
struct Decimal {
    bool IsNegative = false;
    std::string Digits;
    int Point = 0;

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(Digits) ? Digits[index] : '0'; }
    int DecimalCount() const { return std::max(0, int(Digits.size()) - Point); }

    void DropTrailingZeros() {
        Digits.erase(Digits.find_last_not_of('0') + 1);
        // Nothing left means zero, and the reset also drops the sign and the point: -0.001 at two
        // decimals prints as 0.00.
        if (Digits.empty())
            *this = {};
    }

    // 2.675 is "2675" with Point 1; at two decimals three digits are kept, the next is 5, and
    // "267" becomes "268". A negative `kept` clears all digits and never rounds up.
    void RoundTo(int decimals) {
        const int kept = Point + decimals;
        const bool goesUp = DigitAt(kept) >= '5';
        Digits.resize(std::clamp(kept, 0, int(Digits.size())));
        if (goesUp)
            AddOneToLastDigit();
        DropTrailingZeros();
    }

    // Nines at the end turn to zeros, which need not be stored, and the carry goes to the digit
    // before. When none remains, a new leading 1 moves the point: 9.99 at one decimal keeps "99"
    // and becomes "1" with Point 2, which is 10.
    void AddOneToLastDigit() {
        Digits.erase(Digits.find_last_not_of('9') + 1);
        if (Digits.empty())
            Digits = "1", ++Point;
        else
            ++Digits.back();
    }
};

struct Layout {
    int MinWholeDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool IsGrouped = false;
    std::string_view Prefix;
    std::string_view Suffix;
};

Decimal DecimalOf(std::int64_t value) {
    // The sign is cut from the text, since negating the least 64-bit value would overflow.
    Decimal number{value < 0, std::to_string(value).substr(value < 0)};
    number.Point = int(number.Digits.size());
    number.DropTrailingZeros();
    return number;
}

Decimal DecimalOf(double value, int significantDigits) {
    // Scientific notation has one digit before the dot, so the digits sit at known places and
    // Point is the exponent plus one. It takes at least two significant digits for there to be a
    // dot to skip.
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponent = text.find('e');
    Decimal number{value < 0.0, text[0] + text.substr(2, exponent - 2), std::stoi(text.substr(exponent + 1)) + 1};
    number.DropTrailingZeros();
    return number;
}

std::string WholeDigits(const Decimal& number, const Layout& layout) {
    std::string text;
    for (int left = std::max(number.Point, layout.MinWholeDigits); left > 0; --left) {
        text += number.DigitAt(number.Point - left);
        // A comma follows when the digits still to come are a multiple of three: 1234567 gets one
        // at left 7 and at left 4.
        if (layout.IsGrouped && left > 1 && left % 3 == 1)
            text += ',';
    }
    return text;
}

std::string LayOut(Decimal number, const Layout& layout) {
    // The shift comes before rounding, so 0.256 as "P0" is rounded at 25.6 and gives "26 %". For
    // zero, `RoundTo` resets the moved point.
    if (Contains(layout.Suffix, "%"))
        number.Point += 2;
    number.RoundTo(layout.MaxDecimals);
    std::string decimals;
    for (int i = 0; i < std::max(number.DecimalCount(), layout.MinDecimals); ++i)
        decimals += number.DigitAt(number.Point + i);
    return fmt::format("{}{}{}{}{}{}", number.IsNegative ? "-" : "", layout.Prefix, WholeDigits(number, layout),
                       decimals.empty() ? "" : ".", decimals, layout.Suffix);
}

std::string General(Decimal number, int significantDigits) {
    const Layout plain{.MaxDecimals = MaxPrecision};
    // A float of 1234567 has exponent 6 and stays plain; 12345678 has 7 and gives 1.234568E+07.
    // Integers come with 19 digits, enough for every 64-bit value, so they stay plain.
    const int exponent = number.Point - 1;
    if (exponent > -5 && exponent < significantDigits)
        return LayOut(number, plain);
    number.Point = 1;
    return fmt::format("{}E{:+03}", LayOut(number, plain), exponent);
}

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw FormatError(fmt::format("The format \"{}\" is malformed or does not fit its values.", format));
}

Layout PictureLayout(std::string_view format) {
    const std::size_t first = format.find_first_of("0#"), last = format.find_last_of("0#");
    if (first == format.npos)
        ThrowBadFormat(format);
    const std::string_view picture = format.substr(first, last - first + 1);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {int(std::ranges::count(whole, '0')),
            int(std::ranges::count(decimals, '0')),
            int(decimals.size()),
            Contains(whole, ","),
            format.substr(0, first),
            format.substr(last + 1)};
}

Layout LayoutOf(std::string_view format) {
    // At most two digits may follow the letter. "00" passes this test too, but its first character
    // leads to the picture below. The format must not be empty, which `NumberText` sees to.
    const bool isLetterAndCount = format.size() <= 3 && format.find_first_not_of("0123456789", 1) == format.npos;
    const std::optional<int> count = ParseInt(format.substr(1));
    const int decimals = count.value_or(2);
    switch (isLetterAndCount ? ToUpper(format)[0] : '0') {
    case 'D': return {.MinWholeDigits = std::max(1, count.value_or(1))};
    case 'F': return {1, decimals, decimals};
    case 'N': return {1, decimals, decimals, true};
    case 'P': return {1, decimals, decimals, true, "", " %"};
    default: return PictureLayout(format);
    }
}

std::string NumberText(const Decimal& number, int significantDigits, std::string_view format) {
    return format.empty() ? General(number, significantDigits) : LayOut(number, LayoutOf(format));
}

std::string RealText(double value, int significantDigits, std::string_view format) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0.0 ? "Infinity" : "-Infinity";
    return NumberText(DecimalOf(value, significantDigits), significantDigits, format);
}

/// `place` is what stands between the braces: "index[,width][:format]".
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatValue> values) {
    const std::string_view head = place.substr(0, place.find(':'));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    // No comma means width 0, while a comma without a readable number after it fails the place.
    const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(values) || !width || *width < -MaxWidth || *width > MaxWidth)
        return std::nullopt;
    const std::string text = values[*index].ToText(place.substr(std::min(head.size() + 1, place.size())));
    // 42 in "{0,5}" gets three blanks before it, in "{0,-5}" three after.
    const std::string padding(std::max(0, std::abs(*width) - int(text.size())), ' ');
    return *width < 0 ? text + padding : padding + text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over, as in "12a", refuses the whole. For reals `from_chars` also reads "inf" and
    // "nan", which the last test keeps out.
    const bool isRead = error == std::errc() && end == text.data() + text.size() && std::isfinite(double(value));
    return isRead ? std::optional(value) : std::nullopt;
}

} // namespace

std::string FormatValue::ToText(std::string_view format) const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value))
        return NumberText(DecimalOf(*integer), IntegerDigits, format);
    if (const auto* single = std::get_if<float>(&_value))
        return RealText(*single, FloatDigits, format);
    if (const auto* precise = std::get_if<double>(&_value))
        return RealText(*precise, DoubleDigits, format);
    return std::get<std::string>(_value);
}

std::string FormatList(std::string_view format, std::span<const FormatValue> values) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest[0] != '{' && rest[0] != '}') {
            text += rest[0];
        } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += format[i++];
        } else {
            const std::size_t close = rest[0] == '{' ? rest.find('}') : rest.npos;
            const auto filled = close == rest.npos ? std::nullopt : FillPlace(rest.substr(1, close - 1), values);
            if (!filled)
                ThrowBadFormat(format);
            text += *filled;
            // `close` counts from the opening brace, so this lands on the closing one and the loop
            // steps past it.
            i += close;
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

} // namespace Engine
