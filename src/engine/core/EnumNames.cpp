/*
 * Looks up enumerators by value or by name in two lists that run in step, and splits the text that
 * the name list is made from.
 */
#include "engine/core/EnumNames.h"

#include <algorithm>

namespace Engine {

std::string EnumTable::NameOf(int value) const {
    // When two enumerators share a value, the first one listed gives the name.
    const auto match = std::ranges::find(_values, value);
    return match == _values.end() ? std::to_string(value) : std::string(_names[std::size_t(match - _values.begin())]);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto match = std::ranges::find(_names, name);
    return match == _names.end() ? std::nullopt : std::optional(_values[std::size_t(match - _names.begin())]);
}

std::vector<std::string_view> EnumTable::SplitNames(std::string_view names) {
    std::vector<std::string_view> result;
    // Commas and spaces both separate, so "Player, Enemy" gives two names. They are views into the
    // given text, not copies.
    for (std::size_t start = 0; (start = names.find_first_not_of(", ", start)) != names.npos;
         start += result.back().size())
        result.push_back(names.substr(start, names.find_first_of(", ", start) - start));
    return result;
}

} // namespace Engine
