/*
 * Marks sprites and flashes them by running a material value up and back down. `Init` collects the
 * marked renderers for `Flash`, so marking has to come first, and sprites marked later are missed
 * until `Init` runs again.
 */
#include "framework/feedback/HitFlash.h"

#include "engine/tween/Tweens.h"

namespace Drune {

namespace {

constexpr const char* HitEffectBlend = "_HitEffectBlend";

} // namespace

void SpriteEffects::AddToAll(SceneObject& root) {
    for (SpriteRenderer* renderer : root.GetAllInChildren<SpriteRenderer>(Search::IncludeInactive))
        if (!renderer->Object().Get<SpriteEffects>())
            renderer->Object().Add<SpriteEffects>();
}

void HitFlash::Init() {
    _renderers.clear();
    for (SpriteRenderer* renderer : Object().GetAllInChildren<SpriteRenderer>())
        if (renderer->Object().Get<SpriteEffects>())
            _renderers.emplace_back(renderer);
    _flashTweens.resize(_renderers.size());
}

void HitFlash::Flash() {
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        // A sprite may have been destroyed since `Init`; its place stays, so that both lists keep
        // the same index.
        if (!_renderers[i])
            continue;
        _flashTweens[i].Kill();
        // Two loops make one flash: with the default fields 0.1 seconds up to 1 and 0.1 back to 0.
        _flashTweens[i] = MaterialFloatTo(_renderers[i]->OwnMaterial(), HitEffectBlend, _flashMaxValue, _flashDuration)
                              .From(0.f)
                              .Loops(2, Loop::BackAndForth)
                              .With(_hitEase);
    }
}

} // namespace Drune
