/*
 * Flies a shot forward frame by frame and settles its first contact that counts: a living foe
 * takes the damage, an obstacle layer stops the flight. Setup supplies team, damage, direction and
 * lifetime, so it belongs before the first contact. Movement and contacts share the _spent flag,
 * which ends both once something is hit.
 */
#include "framework/characters/Bullet.h"

#include "engine/core/Time.h"
#include "engine/physics/ColliderBase.h"
#include "engine/scene/SceneObject.h"
#include "framework/characters/AllegianceModule.h"
#include "framework/characters/HealthModule.h"
#include "framework/utils/LayerSetExtensions.h"

namespace Drune {

void Bullet::Setup(int teamID, Vec3 aimPoint, float damage, bool isCrit, std::function<void()> onHit,
                   bool isTargetOverride) {
    _teamID = teamID;
    _damage = damage;
    _isCrit = isCrit;
    _onHitCB = std::move(onHit);
    // The aim is levelled before the distance test below. A point straight above or below the
    // bullet then falls onto its own position, and the turn is skipped because it would have no
    // direction.
    if (!isTargetOverride)
        aimPoint.y = Object().Position().y;
    if (glm::distance(aimPoint, Object().Position()) > 1e-5f)
        Object().LookAt(aimPoint);
    Destroy(Object(), _bulletLife);
}

void Bullet::OnFrame() {
    if (!_spent)
        Object().Translate(Object().Rotation() * Forward * (_bulletSpeed * Time::Delta()));
}

bool Bullet::Hurts(const SceneObject& other) const {
    const HealthModule* health = other.Get<HealthModule>();
    if (!health || health->GetCurrentHP() <= 0.f)
        return false;
    const AllegianceModule* allegiance = other.Get<AllegianceModule>();
    // A living target without an allegiance can be hurt by any team.
    return _teamID == -1 || !allegiance || allegiance->GetTeamID() != _teamID;
}

// A character may touch it with two colliders in one step: only the first contact counts.
void Bullet::OnTriggerEnter(ColliderBase& other) {
    if (_spent)
        return;
    SceneObject& touched = other.Object();
    if (Hurts(touched)) {
        _spent = true;
        // The callback runs before the damage, so it still finds the target's health as it was
        // before this hit.
        if (_onHitCB)
            _onHitCB();
        if (auto* health = touched.Get<HealthModule>())
            health->ApplyDamage(_damage, _isCrit);
        Destroy(Object());
    } else if (LayerSetExtensions::Contains(_obstacleMask, touched.Layer())) {
        _spent = true;
        HitObstacle();
        Destroy(Object());
    }
}

void Bullet::HitObstacle() {
    if (_hitParticleTemplate)
        _hitParticleTemplate.InstantiateAt(_arrowTip ? _arrowTip->Position() : Object().Position(), NoRotation);
}

} // namespace Drune
