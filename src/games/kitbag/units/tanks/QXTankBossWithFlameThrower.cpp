/*
 * Burns from spawn on: Init sets the level's damage and then lights the jet, and SetTransition
 * lights it again on each walk and puts it out on death. The visible flame and the damage start
 * and stop together.
 */
#include "games/kitbag/units/tanks/QXTankBossWithFlameThrower.h"

#include "engine/render/Renderer.h"
#include "framework/feedback/SoundManager.h"

namespace Kitbag {
namespace {

constexpr int FlameOrder = 10;

} // namespace

QXTankFlameThrowerController::QXTankFlameThrowerController() : CloseRangeWeapon(QXPlaceableName::TankWithFlameThrower) {
    _damageRadius = 1.8f;
    _damageInterval = 0.3f;
}

void QXTankFlameThrowerController::StartFlame() {
    // The flame is made on first use and kept, so later starts only switch it on again.
    if (!_activeFlameEffect)
        _activeFlameEffect = CreateFlame();
    _activeFlameEffect->SetActive(true);
    StartDamage(_flameOrigin);
}

void QXTankFlameThrowerController::StopFlame() {
    if (_activeFlameEffect)
        _activeFlameEffect->SetActive(false);
    StopDamage();
}

SceneObject& QXTankFlameThrowerController::CreateFlame() const {
    SceneObject& flame = _flameEffectTemplate.InstantiateUnder(_flameOrigin);
    flame.SetLocalPosition(Vec3(0.f));
    // A quarter turn lays the upward jet flat.
    flame.SetLocalRotation(RotationZ(90.f));
    if (Renderer* renderer = flame.GetInChildren<Renderer>())
        renderer->SortingOrder = FlameOrder;
    return flame;
}

void QXTankBossWithFlameThrower::Init(const QXSoldierSpawnData& data) {
    QXTankBoss::Init(data);
    _flameThrowerController->SetLevel(data.SoldierLevel, flameThrowerDamagesByLevel, _tankFlameThrowerOffsetsByLevel);
    _flameThrowerController->StartFlame();
    SoundManager::PlayClip("Flamethrower");
}

void QXTankBossWithFlameThrower::SetTransition(QXSoldierState toStateID) {
    QXTankBoss::SetTransition(toStateID);
    // Death is tested first, so a dead tank told to walk stays unlit; an attack leaves the flame
    // as it was.
    if (IsDead())
        _flameThrowerController->StopFlame();
    else if (toStateID == QXSoldierState::TankWalk)
        _flameThrowerController->StartFlame();
}

} // namespace Kitbag
