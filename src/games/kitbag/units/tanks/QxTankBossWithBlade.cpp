/*
 * Keeps a blade turning and cutting from the controller's start; the tank only adds the level's
 * values and the blade's sprite.
 */
#include "games/kitbag/units/tanks/QxTankBossWithBlade.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/kitbag/units/Combat.h"

namespace Kitbag {

void QXTankBladeController::OnStart() {
    StartDamage(_blade);
    // One turn takes 1 / _rotateSpeed seconds, so 2 turns a second give 0.5; linear easing keeps
    // the speed even where one turn meets the next.
    RotateBy(_blade, Forward * 360.f, 1.f / _rotateSpeed).With(Ease::Linear).Forever();
}

void QXTankBladeController::PlayHitSound() const {
    Combat::PlayVaried("SawHit", 0.1f);
}

void QxTankBossWithBlade::Init(const QXSoldierSpawnData& data) {
    QXTankBoss::Init(data);
    _bladeController->SetLevel(data.SoldierLevel, _bladeDamagesByLevel, _tankBladeOffsetsByLevel);
}

void QxTankBossWithBlade::SetVisuals() {
    QXTankBoss::SetVisuals();
    _bladeSpriteRenderer->SetSprite(_bladeSprite);
}

} // namespace Kitbag
