#pragma once

#include "engine/physics/LayerSet.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Template.h"

#include <functional>

namespace Drune {
using namespace Engine;

/// A projectile: it flies straight along its forward direction and hurts the first living foe it touches, or stops
/// at an obstacle. It needs a trigger collider on its object.
class Bullet : public Component, public TriggerHandler {
public:
    LayerSet _obstacleMask;
    Template<> _hitParticleTemplate;
    Ref<Transform> _arrowTip;
    /// Units a second.
    float _bulletSpeed = 15.f;
    /// Seconds until it vanishes.
    float _bulletLife = 5.f;
    /// -1 hurts anyone.
    int _teamID = -1;
    float _damage = 0.f;
    std::function<void()> _onHitCB;
    bool _isCrit = false;

    /// Unless the aim is an overridden target the shot stays level, at the bullet's own height.
    void Setup(int teamID, Vec3 aimPoint, float damage, bool isCrit, std::function<void()> onHit,
               bool isTargetOverride);
    /// Whether it has hit something and is on its way out.
    bool IsSpent() const { return _spent; }

    void OnTriggerEnter(ColliderBase& other) override;

protected:
    void OnFrame() override;

private:
    bool Hurts(const SceneObject& other) const;
    void HitObstacle();

    bool _spent = false;
};

} // namespace Drune
