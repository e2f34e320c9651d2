#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerSet.h"

namespace Engine {

/// The simulation of all `Body2D`s and `Collider2D`s.
class Physics2D {
public:
    /// The running colliders on those layers that touch the circle, in no particular order.
    static std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, LayerSet layers = LayerSet::All(),
                                                      int maxCount = std::numeric_limits<int>::max());
    /// All layers collide until told otherwise.
    static void SetLayersCollide(int first, int second, bool collide);

    static void Step(float seconds);
    /// Puts the objects that far between their last two steps, so that they move evenly from frame to frame.
    static void Interpolate(float shareOfStep);

private:
    static void FollowScene();
};

} // namespace Engine
