/*
 * Blends each renderer's own material into the hit effect and back, restarting a flash that is
 * still running.
 */
#include "games/gate_run/run/RendererFlash.h"

#include "engine/tween/Tweens.h"

namespace VJ {

namespace {

constexpr const char* HitEffectBlend = "_HitEffectBlend";

} // namespace

void FlashRenderers(const std::vector<Ref<SpriteRenderer>>& renderers, std::vector<Tween>& tweens) {
    // Stops at the shorter list, so a renderer without a tween slot does not flash.
    for (std::size_t i = 0; i < renderers.size() && i < tweens.size(); ++i) {
        if (!renderers[i])
            continue;
        tweens[i].Kill();
        tweens[i] = MaterialFloatTo(renderers[i]->OwnMaterial(), HitEffectBlend, 1.f, 0.1f)
                        .From(0.f)
                        .Loops(2, Loop::BackAndForth)
                        .With(Ease::Linear);
    }
}

} // namespace VJ
