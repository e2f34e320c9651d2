/*
 * Launches bursts of pooled icons that scatter around a start point and then converge on a
 * counter. For each icon TakeIcon fetches and dresses one, Fly builds its tween, and Arrival
 * builds the callback that reports the hit and hands the icon back. The landing times returned to
 * the caller are bounds worked out from the options, not measurements.
 */
#include "framework/feedback/UIParticleController.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/UIParticlePooler.h"

namespace Drune {

namespace {

constexpr int MaxBurstSize = 20;

Tween Fly(UIParticle& icon, Vec2 start, Vec2 target, const UIParticleOptions& options) {
    const Vec2 scattered = start + Random::Cosmetic().InsideUnitCircle() * options.spread;
    const float variance = options.convergeDurationVariance;
    const float flightSeconds = Random::Cosmetic().Range(1.f - variance, 1.f + variance) * options.convergeDuration;
    RectTransform& rect = icon.IconRect();
    // The tween turns by a difference, so the present angle is taken off: an icon at 30 with a
    // wanted rotation of 90 turns by 60.
    const float turn = options.rotation - EulerAngles(rect.Rotation()).z;
    return Sequence(icon.Object())
        .Append(AnchoredMoveTo(rect, scattered, options.spreadDuration).From(start).With(Ease::OutSine))
        .Join(RotateBy(rect, Forward * turn, options.spreadDuration).With(Ease::InOutCirc))
        .Append(AnchoredMoveTo(rect, target, flightSeconds).With(Ease::InQuart));
}

void CallIfGiven(const Action& callback) {
    if (callback)
        callback();
}

} // namespace

UIParticleData UIParticleController::PlayUIParticle(UIParticleType type, const UIParticleOptions& options) {
    const auto entry = std::ranges::find(_uiParticleEntries, type, &UIParticleEntry::Type);
    if (entry != _uiParticleEntries.end())
        return PlayUIParticle(*entry, options);
    Log::Warning("[UIParticleController] No entry for particle type: {}", NameOf(type));
    return {};
}

UIParticleData UIParticleController::PlayUIParticle(const UIParticleEntry& entry, const UIParticleOptions& options) {
    // An amount of 0 launches nothing, so none of the callbacks runs, onComplete included.
    const int size = std::min(options.amount, MaxBurstSize);
    const Vec2 start = options.screenPoint ? GetCanvasLocalPosition(*options.screenPoint) : Vec2(0.f);
    for (int i = 0; i < size; ++i) {
        const Vec2 target = GetCanvasLocalPosition(*entry.TargetRect) + entry.targetOffset;
        UIParticle& icon = TakeIcon(entry.Sprite, options);
        icon.MoveTween = Fly(icon, start, target, options).OnComplete(Arrival(icon, options, i == 0, i == size - 1));
    }
    // With the default options the bounds are 0.35 + 0.8 = 1.15 and 0.35 + 1.2 = 1.55 seconds.
    const auto landingTime = [&](float factor) { return options.spreadDuration + factor * options.convergeDuration; };
    const float variance = options.convergeDurationVariance;
    return {landingTime(1.f - variance), landingTime(1.f + variance), size};
}

UIParticle& UIParticleController::TakeIcon(Sprite sprite, const UIParticleOptions& options) {
    UIParticle& icon = _uiParticlePooler->Get();
    icon.Init(sprite);
    if (options.particleParent)
        icon.IconRect().SetParent(options.particleParent);
    if (options.scaleOverride)
        icon.IconRect().SetLocalScale(*options.scaleOverride);
    return icon;
}

Action UIParticleController::Arrival(UIParticle& icon, const UIParticleOptions& options, bool isFirst,
                                     bool isLast) const {
    // The callbacks are copied into the closure, because the options are a reference that may be
    // gone when the icon lands.
    return [pool = _uiParticlePooler, icon = Ref(icon), firstHit = isFirst ? options.firstParticleHit : nullptr,
            hit = options.particleHit, complete = isLast ? options.onComplete : nullptr] {
        CallIfGiven(firstHit);
        CallIfGiven(hit);
        // Comes before the completion callback, so the last icon is already back in the pool when
        // the caller hears that the burst is over.
        pool->Release(*icon);
        CallIfGiven(complete);
    };
}

} // namespace Drune
