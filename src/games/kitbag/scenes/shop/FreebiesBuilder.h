#pragma once

#include "engine/scene/RectTransform.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The shop's card that holds the row of daily freebies.
RectTransform& AddFreebiesCard(SceneObject& parent);

} // namespace Kitbag
