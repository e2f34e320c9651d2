/*
 * Cycles between two targets: each frame the scale steps towards the present one, and arriving
 * there starts either the shrinking or a jump to a new spot, which grows again from zero.
 */
#include "framework/utils/BundleParticleFX.h"

#include "engine/core/Random.h"

namespace Drune {

namespace {

constexpr float SameScaleSquared = 1e-10f;

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // Landing exactly on the target lets the caller see its arrival, and also avoids dividing by a
    // zero distance.
    return distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

} // namespace

void BundleParticleFX::OnFrame() {
    const Vec3 scale = Object().LocalScale();
    if (SqrLength(targetScale - scale) >= SameScaleSquared)
        Object().SetLocalScale(MoveTowards(scale, targetScale, scaleSpeed * Time::Delta()));
    else if (isGrowing)
        BeginShrinking();
    else
        Hop();
}

void BundleParticleFX::BeginGrowing() {
    targetScale = Lerp(minScale, maxScale, Random::Cosmetic().Value());
    Object().SetLocalScale(0.f);
    isGrowing = true;
}

void BundleParticleFX::BeginShrinking() {
    isGrowing = false;
    targetScale = Vec3(0.f);
}

void BundleParticleFX::Hop() {
    const Vec2 reach = areaBounds->Size() / 2.f;
    RandomGenerator& random = Random::Cosmetic();
    // An area of 200 by 100 gives x from -100 to 100 and y from -50 to 50, about the parent's
    // origin.
    Object().SetLocalPosition({random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y), 0.f});
    BeginGrowing();
}

} // namespace Drune
