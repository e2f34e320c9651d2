#pragma once

#include "engine/core/Math.h"
#include "engine/physics/LayerSet.h"

#include <box2d/box2d.h>

#include <array>
#include <vector>

namespace Engine {

class Body2D;
class Collider2D;

/// The Box2D world behind the 2D components. Private to this folder.
class World2D : private b2ContactFilter {
public:
    static World2D& Get();
    static Collider2D& ColliderOf(b2Fixture& fixture);

    b2World Simulation{b2Vec2(0.f, 0.f)};
    /// Carries the colliders that have no body of their own.
    b2Body* Ground;
    std::vector<Body2D*> Bodies;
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
