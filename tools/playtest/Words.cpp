/*
 * Splits a script line into words from the front and writes values back in the same notation.
 * _rest is the part not yet taken, and Skip keeps it free of leading blanks and comments, so the
 * methods can look straight at its first character. Words that are missing or malformed raise a
 * failure.
 */
#include "playtest/Words.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace Playtest {

namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr double LongestTime = 1e9;

bool EndsWord(std::string_view line, std::size_t place) {
    return place >= line.size() || Blanks.find(line[place]) != Blanks.npos;
}

} // namespace

Words::Words(std::string_view line) : _rest(line) {
    Skip(0);
}

std::string Words::Take(std::string_view what) {
    if (IsEmpty())
        Fail("{} is missing", what);
    if (NextIsQuoted())
        return TakeQuoted();
    // A last word has no blank after it, and substr then takes all that is left.
    std::string word(_rest.substr(0, _rest.find_first_of(Blanks)));
    Skip(word.size());
    return word;
}

bool Words::TakeIf(std::string_view keyword) {
    // Only a whole word matches, so "quit" is not taken from "quitting".
    if (!_rest.starts_with(keyword) || !EndsWord(_rest, keyword.size()))
        return false;
    Skip(keyword.size());
    return true;
}

double Words::TakeSeconds() {
    const std::string word = Take("SECONDS");
    const std::optional<double> seconds = ParseDouble(word);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!seconds || !(*seconds >= 0.0 && *seconds <= LongestTime))
        Fail("{} is not a number of seconds", Quoted(word));
    return *seconds;
}

Store::Value Words::TakeValue() {
    if (NextIsQuoted())
        return TakeQuoted();
    const std::string word = Take("VALUE");
    if (const std::optional<int> integer = ParseInt(word))
        return *integer;
    // "3" has become an integer above, and "3.0" or "3e2" is a float here. A whole number too
    // large for an integer has neither point nor exponent, so it fails instead of being rounded
    // quietly.
    if (const std::optional<float> number = ParseFloat(word); number && word.find_first_of(".eE") != word.npos)
        return *number;
    Fail("{} is not a 32-bit integer, a float or a quoted text", word);
}

void Words::ExpectEnd() const {
    if (!IsEmpty())
        Fail("unexpected words at the end of the line: {}", _rest);
}

/// Only a quote that ends a word ends the text, so compact JSON needs no escapes.
std::string Words::TakeQuoted() {
    std::string text;
    for (std::size_t i = 1; i < _rest.size(); ++i) {
        // In "{"a":1}" the inner quotes are followed by a letter or a colon, so the text runs on
        // to the last one.
        if (_rest[i] == '"' && EndsWord(_rest, i + 1)) {
            Skip(i + 1);
            return text;
        }
        // A backslash before other characters stays as it is. Stepping over it here also keeps an
        // escaped quote from ending the text.
        const bool isEscape = _rest[i] == '\\' && i + 1 < _rest.size() && Contains("\"\\n", _rest.substr(i + 1, 1));
        i += isEscape;
        text += isEscape && _rest[i] == 'n' ? '\n' : _rest[i];
    }
    Fail("the closing quote is missing");
}

void Words::Skip(std::size_t count) {
    _rest = Trim(_rest.substr(count));
    // Tested only where a word would begin, so "a#b" remains one word.
    if (_rest.starts_with('#'))
        _rest = {};
}

std::string Quoted(std::string_view text) {
    // Backslashes are doubled first, or those added for quotes and line breaks would be doubled as
    // well. TakeQuoted undoes this.
    return fmt::format("\"{}\"", ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\""), "\n", "\\n"));
}

std::string Written(const Store::Value& value) {
    if (const int* integer = std::get_if<int>(&value))
        return std::to_string(*integer);
    // The # keeps the decimal point of a whole float, so that TakeValue does not read it back as
    // an integer.
    if (const float* number = std::get_if<float>(&value))
        return fmt::format("{:#}", *number);
    return Quoted(std::get<std::string>(value));
}

} // namespace Playtest
