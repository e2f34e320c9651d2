#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

// Lets the menu link while the battle's run controller is not in the build; the real definition takes its place.
[[gnu::weak]] Routine QXGameManager::ShowEndUIRoutine(bool) {
    co_return;
}

} // namespace Kitbag
