/*
 * Fades a soldier into its cheering animation and hides its health bar; a tank keeps both as they
 * are.
 */
#include "games/kitbag/units/states/QXSoldierIdleState.h"

#include "engine/animation/Animator.h"

namespace Kitbag {

void QXSoldierIdleState::OnEnterCustomActions() {
    if (IsTankName(_soldier->Data().SoldierType))
        return;
    _soldier->Animator->CrossFade("Happy", 0.1f);
    _soldier->HealthBar().SetActive(false);
}

} // namespace Kitbag
