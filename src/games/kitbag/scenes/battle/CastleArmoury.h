#pragma once

#include "engine/render/Sprite.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class QXCastle;

/// Under every unit, with room for the components in between.
inline constexpr int CastleOrder = -10;

/// A drawing of "kitbag/art/castle/".
Sprite CastleSprite(std::string_view name);
/// A named point of the castle's drawing, from its foot.
Vec3 CastlePoint(std::string_view name);

/// Mounts one hidden component for each equipment item, and tells the castle's component manager which is which.
void AddCastleComponents(QXCastle& castle);

} // namespace Kitbag
