#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace VJ {
using namespace Engine;

/// Flashes each drawing of a hit figure white twice, starting over a flash that is still running. `tweens` holds one
/// tween a renderer.
void FlashRenderers(const std::vector<Ref<SpriteRenderer>>& renderers, std::vector<Tween>& tweens);

} // namespace VJ
