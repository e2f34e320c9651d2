/*
 * Reads a stored level and brings it into its table, so that 12 becomes 10 where 10 is the
 * highest; `highest` must not be negative, as std::clamp needs ordered bounds.
 */
#include "games/kitbag/config/StoredLevel.h"

#include "engine/core/Log.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

int ReadStoredLevel(std::string_view key, int highest) {
    const int stored = Prefs::GetInt(key);
    const int level = std::clamp(stored, 0, highest);
    if (level != stored) {
        Log::Warning("The stored {} {} is outside its table; using {}.", key, stored, level);
        Prefs::SetInt(key, level);
    }
    return level;
}

} // namespace Kitbag
