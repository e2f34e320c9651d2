/*
 * Shows the hero's armor and attack as text that follows their change events, and switches off
 * objects that belong to another world.
 */
#include "games/gate_run/menu/VJStatIndicators.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/run/VJSkillConstants.h"

namespace VJ {

void VJArmorIndicator::OnStart() {
    // The event reports only later changes, so the present value is drawn first.
    Refresh();
    VJSkillConstants::OnPlayerArmorChanged.Subscribe(this, &VJArmorIndicator::Refresh);
}

void VJArmorIndicator::OnDestroy() {
    // The event is static and outlives this component.
    VJSkillConstants::OnPlayerArmorChanged.Unsubscribe(this);
}

void VJArmorIndicator::Refresh() {
    // Armor is a fraction: 0.125 becomes 12.5 and shows as 12%.
    const float percent = VJSkillConstants::PlayerArmor() * 100.f;
    ArmorText->SetText(Format("{0:F0}%", FloorToInt(percent)));
}

void VJAttackIndicator::OnStart() {
    Refresh();
    VJSkillConstants::OnPlayerAttackChanged.Subscribe(this, &VJAttackIndicator::Refresh);
}

void VJAttackIndicator::OnDestroy() {
    VJSkillConstants::OnPlayerAttackChanged.Unsubscribe(this);
}

void VJAttackIndicator::Refresh() {
    AttackText->SetText(Format("{0:F0}", FloorToInt(VJSkillConstants::PlayerAttack())));
}

void VJEnableByWorld::OnStart() {
    // The config index counts from 0, so index 0 matches world 1.
    if (VJGameManager::LevelConfigIndex() + 1 != _selectedWorld)
        Object().SetActive(false);
}

} // namespace VJ
