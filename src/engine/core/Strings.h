#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The text less the white space at both ends, as a view into it.
std::string_view Trim(std::string_view text);
// These two change ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The parts between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

} // namespace Engine
