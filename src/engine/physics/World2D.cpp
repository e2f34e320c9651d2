#include "engine/physics/World2D.h"

#include "engine/physics/Collider2D.h"

namespace Engine {

World2D& World2D::Get() {
    // Never destroyed, since the bodies of sleeping prototypes may outlast any other static.
    static World2D& world = *new World2D;
    return world;
}

Collider2D& World2D::ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

World2D::World2D() {
    const b2BodyDef ground;
    Ground = Simulation.CreateBody(&ground);
    Simulation.SetContactFilter(this);
    // Crowds walk; nothing is fast enough to pass through a wall within a step.
    Simulation.SetContinuousPhysics(false);
}

bool World2D::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    const auto layer = std::size_t(ColliderOf(*first).Object().Layer());
    return layer >= Ignored.size() || !Ignored[layer].Contains(ColliderOf(*second).Object().Layer());
}

} // namespace Engine
