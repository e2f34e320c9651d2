/*
 * Shows a gate's promise as an icon and carries out the hero's choice. Init sets the type, the
 * gate manager then marks the gate ready, and Pick accepts one choice among all gates through the
 * shared AnyGatePicked flag. A pick is recorded in the manager, which other code can read, and is
 * followed by the icon's flight to the top bar, a heal, a sound and a haptic.
 */
#include "games/gate_run/gates/VJGate.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "framework/feedback/UIParticleController.h"
#include "games/gate_run/gates/VJGateExplainerUI.h"
#include "games/gate_run/gates/VJGateManager.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/run/VJSkillConstants.h"

namespace VJ {

void VJGate::Init(VJGateType type) {
    Object().SetActive(true);
    _gateType = type;
    if (const Ref<VJGameManager> manager = VJGameManager::Instance(); manager && manager->BackgroundObjects)
        Object().SetParent(manager->BackgroundObjects);
    // Shows the icon of the given type and hides the others, so a gate can be initialized again
    // with another type.
    for (const auto& [iconType, icon] : _gateIcons)
        if (icon)
            icon->SetActive(iconType == type);
}

void VJGate::Pick() {
    // The flag is shared, so after one pick further taps do nothing, on this gate or its
    // neighbours, until the manager's Init clears it.
    if (VJGateManager::AnyGatePicked || !IsReady)
        return;
    if (_animator)
        _animator->CrossFade("Open", 0.1f);
    if (_gateIconSparkle)
        _gateIconSparkle->SetActive(true);
    const Ref<VJGameManager> manager = VJGameManager::Instance();
    if (manager && manager->GateManager) {
        manager->GateManager->PickedGate = *this;
        if (manager->GateManager->GateExplainerUI)
            manager->GateManager->GateExplainerUI->Dispose();
    }
    // VJGateManager::Init leaves this type out of its next random offer.
    VJGateManager::LastGateType = _gateType;
    SendIconToTop();
    // The heal is a share of maximum health: a maximum of 200 and a share of 0.1 would give 20.
    // GetHealed caps the result at the maximum.
    if (manager && manager->Player)
        manager->Player->GetHealed(VJSkillConstants::PlayerMaxHealth() * VJSkillConstants::HealAtGate, true);
    SoundManager::PlayClip("GateSelect", {.volume = 0.5f, .pitchVariance = 0.02f});
    HapticsManager::PlayHaptic(HapticPreset::Selection);
    VJGateManager::AnyGatePicked = true;
}

// Purely visual: when the icon, top bar, particle controller or camera is missing it returns
// quietly, and the pick still stands.
void VJGate::SendIconToTop() {
    const Ref<SceneObject>* found = _gateIcons.Find(_gateType);
    const Ref<UIParticleController> burst = UIParticleController::Instance();
    Camera* camera = Camera::Main();
    if (!found || !*found || !_topBarImage || !burst || !camera)
        return;
    SpriteRenderer* icon = (*found)->GetInChildren<SpriteRenderer>(Search::IncludeInactive);
    if (!icon)
        return;
    const Sprite sprite = icon->GetSprite();
    // Copied for the callback, which runs after the flight and so does not depend on this gate.
    const Ref<Image> topBar = _topBarImage;
    const UIParticleEntry entry{.Sprite = sprite, .TargetRect = topBar->GetRect()};
    burst->PlayUIParticle(entry, {.amount = 1,
                                  .spread = 0.f,
                                  .spreadDuration = 0.01f,
                                  .convergeDuration = 0.5f,
                                  .convergeDurationVariance = 0.2f,
                                  .rotation = 0.f,
                                  .screenPoint = Vec2(camera->WorldToScreen(icon->Object().Position())),
                                  .particleHit = [topBar, sprite] {
                                      // The top bar may have been destroyed while the icon was in
                                      // the air.
                                      if (!topBar)
                                          return;
                                      topBar->SetSprite(sprite);
                                      topBar->SetAlpha(1.f);
                                  }});
}

} // namespace VJ
