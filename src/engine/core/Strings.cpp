/*
 * Byte-wise text helpers that return new strings, except for Trim, whose view is valid only as
 * long as the text it was given.
 */
#include "engine/core/Strings.h"

namespace Engine {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted)
        if (letter >= fromA && letter <= fromA + ('z' - 'a'))
            letter = char(letter - fromA + toA);
    return shifted;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // For text that is all white space the search gives npos, and npos + 1 wraps to 0, which
    // leaves an empty view.
    text = text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(WhiteSpace));
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` splits nothing, so the text comes back unchanged.
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // "a,,b" gives "a", "" and "b". An empty separator would match at 0 forever, so it ends the
    // loop at once.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    // The first part is told by its address, not its text, so later equal parts still get a
    // separator.
    for (const std::string& part : parts)
        text.append(&part == parts.data() ? "" : separator).append(part);
    return text;
}

} // namespace Engine
