/*
 * Turns a trigger contact into damage when the collider is on an enemy layer and has a VJEnemyBase
 * on or above it. No record of earlier hits is kept, so each new entry counts again.
 */
#include "games/gate_run/skills/VJBoomerang.h"

#include "engine/physics/ColliderBase.h"
#include "framework/feedback/HapticsManager.h"
#include "games/gate_run/enemies/VJEnemyBase.h"
#include "games/gate_run/run/VJSkillConstants.h"

namespace VJ {

void VJBoomerang::OnTriggerEnter(ColliderBase& other) {
    if (!_enemyLayer.Contains(other.Object().Layer()) || !BoomerangConfig)
        return;
    VJEnemyBase* enemy = other.Object().GetInParents<VJEnemyBase>();
    if (!enemy)
        return;
    enemy->TakeDamage(BoomerangConfig->Damage + VJSkillConstants::BoomerangBonusDamage, true, 0.f, false);
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
}

} // namespace VJ
