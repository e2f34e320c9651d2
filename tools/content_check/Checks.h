#pragma once

#include <span>
#include <string_view>

namespace ContentCheck {

/// Logs an error for each fault it finds, and gives the number of things it looked at.
struct Check {
    std::string_view Subject;
    int (*Run)();
};

std::span<const Check> Checks();

} // namespace ContentCheck
