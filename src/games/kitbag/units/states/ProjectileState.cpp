/*
 * Provides the two halves of a projectile attack: swapping the weapon in the hand for a free copy,
 * and turning a landing point into area damage. The hidden weapon comes back when the state is
 * left, not when the projectile lands.
 */
#include "games/kitbag/units/states/ProjectileState.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/Combat.h"

namespace Kitbag {

SceneObject& ProjectileState::ReleaseWeapon() const {
    SceneObject& weapon = _soldier->Weapon();
    SceneObject& copy = Scenes::Root().AddChild("ThrownWeapon", weapon.Position() + InFront);
    copy.SetRotation(weapon.Rotation());
    copy.SetLocalScale(weapon.LocalScale() * QXSoldier::BodyScale);
    copy.Add<SpriteRenderer>(_soldier->_weapon->GetSprite(), _soldier->_weapon->SortingOrder + 1);
    weapon.SetActive(false);
    return copy;
}

void ProjectileState::OnExitCustomActions() {
    _soldier->Weapon().SetActive(true);
    Dispose();
}

bool ExplosiveState::Explode(Vec3 point) const {
    _explosionParticle.InstantiateAt(point);
    const Combat::Targets candidates = Combat::OpponentsOf(*_soldier);
    // With no opponents the particle still shows, but nothing is hurt or shaken, and false lets
    // the caller stay silent too.
    if (candidates.empty())
        return false;
    Combat::HitArea(candidates, point, _explosionRadius, HitDamage(), WeaponType());
    QXGameManager::Instance()->ShakeScreen();
    return true;
}

} // namespace Kitbag
