#pragma once

#include "games/gate_run/skills/VJSkillConfig.h"

#include <vector>

namespace VJ {

/// The seven skills that chests give, as the scene's skill manager lists them, or else as the table does.
std::vector<const VJSkillConfig*> AllSkills();
/// Those of them that the furthest stage has unlocked, in list order.
std::vector<const VJSkillConfig*> UnlockedSkills();
/// Whether the run holds the skill.
bool IsHeld(const VJSkillConfig& config);

} // namespace VJ
