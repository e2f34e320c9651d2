#pragma once

#include "engine/physics/Collider.h"

namespace Drune {
using namespace Engine;

/// Keeps a freshly placed body from colliding with what it was placed inside, until it has come clear.
class CollisionDelay : public Component {
public:
    Ref<Collider> _collider;
    LayerSet _layerMask;
    /// Removes this component once the contacts are restored.
    bool _selfDestroy = false;

    /// Enables the collider and delays its collisions with all that it overlaps.
    void Check();
    /// Only the first target is watched, as a disc of that radius on the ground.
    void DelayCollision(std::vector<Ref<Collider>> targetColliders, float radius);
    /// Half the size.
    Vec3 GetColliderSize() const;

private:
    Routine Release();
    bool IsClearOfFirstTarget(float reach) const;
    void SetIgnoresTargets(bool ignores);

    std::vector<Ref<Collider>> _targetColliders;
    float _targetRadius = 0.f;
};

} // namespace Drune
