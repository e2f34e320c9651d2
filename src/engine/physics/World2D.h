#pragma once

#include "engine/core/Math.h"
#include "engine/physics/LayerSet.h"

#include <box2d/box2d.h>

#include <array>
#include <vector>

namespace Engine {

class Body2D;
class Collider2D;
class SceneObject;

/// A running `Body2D` as the walks over all bodies see it, kept apart from the component so that a walk reads one
/// small entry a body, in order, besides the object that it moves.
struct BodyState {
    b2Body* Simulated;
    SceneObject* Object;
    Vec2 Previous{0.f};
    Vec2 Current{0.f};
    /// Where the object was last put; anywhere else means that the game has moved it.
    Vec2 Shown{0.f};

    void FollowTeleport();
    void Teleport(Vec2 position);
    void FinishStep();
    void ShowAt(float shareOfStep);
};

/// The Box2D world behind the 2D components. Private to this folder.
class World2D : private b2ContactFilter {
public:
    static World2D& Get();
    static Collider2D& ColliderOf(b2Fixture& fixture);

    b2World Simulation{b2Vec2(0.f, 0.f)};
    /// Carries the colliders that have no body of their own.
    b2Body* Ground;
    std::vector<BodyState> Bodies;
    std::vector<Collider2D*> Colliders;
    /// For each layer, the layers that it passes through.
    std::array<LayerSet, LayerSet::LayerCount> Ignored;

private:
    World2D();

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
};

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

} // namespace Engine
