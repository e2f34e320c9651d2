#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/talents/QXSkillTreeCard.h"
#include "games/kitbag/talents/QXSkillTreeLine.h"
#include "games/kitbag/talents/QXSkillTreeLock.h"

namespace Kitbag {

/// A price that the player can pay is drawn with `shine`.
Template<QXSkillTreeCard> TalentCardTemplate(SharedMaterial shine);
Template<QXSkillTreeLine> TalentColumnTemplate();
Template<QXSkillTreeLock> TalentLockTemplate();

} // namespace Kitbag
