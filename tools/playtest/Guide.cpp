/*
 * Decides whether a scene is the program's first or starts with a listed prefix.
 */
#include "playtest/Guide.h"

#include <algorithm>

namespace Playtest {

bool Guide::Owns(std::string_view scene) const {
    return scene == Game.FirstScene ||
           std::ranges::any_of(ScenePrefixes, [scene](const std::string& prefix) { return scene.starts_with(prefix); });
}

} // namespace Playtest
