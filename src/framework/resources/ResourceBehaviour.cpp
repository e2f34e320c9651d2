/*
 * Ends a shown unit's stay in a view, at once or after a shrinking tween, by handing it back to
 * ResourceBehaviourPool rather than destroying it.
 */
#include "framework/resources/ResourceBehaviour.h"

#include "engine/tween/Tweens.h"
#include "framework/resources/ResourceBehaviourPool.h"
#include "framework/resources/WorldInventoryVisualizer.h"

namespace Drune::ResourceSystem {

void ResourceBehaviour::Release() {
    OwnerVisualizer = {};
    ResourceBehaviourPool::ReleaseItem(this);
}

void ResourceBehaviour::Fade(float delay, float duration, Ease ease, std::function<void()> callback) {
    StartRoutine(FadeAway(delay, duration, ease, std::move(callback)));
}

Routine ResourceBehaviour::FadeAway(float delay, float duration, Ease ease, std::function<void()> callback) {
    co_await Seconds(delay);
    const Vec3 scale = Object().LocalScale();
    // The unit may be gone when the tween completes, so the completion checks this reference
    // first.
    const Ref<ResourceBehaviour> self(this);
    const auto restore = [self, scale, callback] {
        if (!self)
            return;
        // Parking reparents the unit, so its size is put back afterwards; the callback comes last
        // and finds the unit already free.
        self->Release();
        self->Object().SetLocalScale(scale);
        if (callback)
            callback();
    };
    ScaleTo(Object(), 0.f, duration).With(ease).OnComplete(restore);
}

} // namespace Drune::ResourceSystem
