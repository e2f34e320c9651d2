#pragma once

#include <string_view>

namespace Kitbag {

/// A level from the preferences. One outside 0 to `highest` is logged, and stored again as the nearest that exists.
int ReadStoredLevel(std::string_view key, int highest);

} // namespace Kitbag
