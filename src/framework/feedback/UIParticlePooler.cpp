/*
 * Hands out icons with parent, position and scale reset, and stops their tweens on return.
 */
#include "framework/feedback/UIParticlePooler.h"

namespace Drune {

namespace {

constexpr int DefaultCapacity = 30;
constexpr int MaxKeptIcons = 100;

} // namespace

void UIParticlePooler::OnWake() {
    InitPool(_uiParticle, DefaultCapacity, MaxKeptIcons, false);
}

void UIParticlePooler::GetSetup(UIParticle& icon) {
    PoolerBase::GetSetup(icon);
    RectTransform& rect = icon.IconRect();
    // Undoes the parent and scale that TakeIcon may have overridden.
    rect.SetParent(Object(), false);
    rect.SetLocalPosition(Vec3(0.f));
    rect.SetLocalScale(1.f);
}

void UIParticlePooler::ReleaseSetup(UIParticle& icon) {
    PoolerBase::ReleaseSetup(icon);
    // Otherwise an icon released in mid-flight would still be moved.
    icon.MoveTween.Kill();
}

} // namespace Drune
