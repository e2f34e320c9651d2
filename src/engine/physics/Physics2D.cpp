/*
 * Runs the Box2D world in step with the scene. Both Step and OverlapCircle call FollowScene first,
 * so that the simulation catches up with the objects before it is advanced or queried. Step then
 * lets each body state finish the step, and Interpolate places the objects for the frames in
 * between.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Prefetch.h"
#include "engine/physics/World2D.h"

#include <functional>

namespace Engine {
namespace {

constexpr int VelocityIterations = 4;
constexpr int PositionIterations = 2;

// Only gathers fixtures; returning true tells Box2D to go on with the query.
struct FixtureQuery : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        Candidates.push_back(fixture);
        return true;
    }

    std::vector<b2Fixture*> Candidates;
};

bool Touches(const b2Fixture& fixture, const b2CircleShape& circle) {
    // The circle's centre is already in world coordinates, so it needs no transform of its own.
    const b2Transform identity(b2Vec2(0.f, 0.f), b2Rot(0.f));
    return b2TestOverlap(fixture.GetShape(), 0, &circle, 0, fixture.GetBody()->GetTransform(), identity);
}

} // namespace

std::vector<Ref<Collider2D>> Physics2D::OverlapCircle(Vec2 center, float radius, LayerSet layers, int maxCount) {
    FollowScene();
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    circle.m_radius = radius;
    FixtureQuery query;
    // This compares bounding boxes only, so near misses come through: with a radius of 1, a point
    // at (0.9, 0.9) is in the square but 1.27 from the centre. Touches settles those.
    World2D::Get().Simulation.QueryAABB(&query, {ToBox2D(center - radius), ToBox2D(center + radius)});

    std::vector<Ref<Collider2D>> found;
    for (b2Fixture* fixture : query.Candidates) {
        Collider2D& collider = World2D::ColliderOf(*fixture);
        // A maxCount of 0 or less gives an empty list.
        if (int(found.size()) < maxCount && layers.Contains(collider.Object().Layer()) && Touches(*fixture, circle))
            found.emplace_back(collider);
    }
    return found;
}

void Physics2D::SetLayersCollide(int first, int second, bool collide) {
    World2D& world = World2D::Get();
    // Set both ways, since ShouldCollide looks only in the entry of the first fixture's layer. A
    // layer outside the array makes at() throw.
    world.Ignored.at(std::size_t(first)).Set(second, !collide);
    world.Ignored.at(std::size_t(second)).Set(first, !collide);
    // Box2D asks the filter when a contact is created, so a changed table alone would not end the
    // contacts that exist already.
    for (Collider2D* collider : world.Colliders)
        collider->Detach();
}

void Physics2D::Step(float seconds) {
    World2D& world = World2D::Get();
    FollowScene();
    world.Simulation.Step(seconds, VelocityIterations, PositionIterations);
    for (std::size_t i = 0; i < world.Bodies.size(); ++i) {
        PrefetchAhead(world.Bodies, i, std::mem_fn(&BodyState::Simulated));
        world.Bodies[i].FinishStep();
    }
}

void Physics2D::Interpolate(float shareOfStep) {
    std::vector<BodyState>& bodies = World2D::Get().Bodies;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        PrefetchAhead(bodies, i, std::mem_fn(&BodyState::Object));
        // Has to precede ShowAt, which puts the object in a new place; a move by the game could
        // not be noticed after that.
        bodies[i].FollowTeleport();
        bodies[i].ShowAt(shareOfStep);
    }
}

void Physics2D::FollowScene() {
    World2D& world = World2D::Get();
    for (std::size_t i = 0; i < world.Bodies.size(); ++i) {
        PrefetchAhead(world.Bodies, i, std::mem_fn(&BodyState::Object));
        world.Bodies[i].FollowTeleport();
    }
    for (std::size_t i = 0; i < world.Colliders.size(); ++i) {
        PrefetchAhead(world.Colliders, i, std::identity());
        world.Colliders[i]->Refresh();
    }
}

} // namespace Engine
