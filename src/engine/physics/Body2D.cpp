/*
 * Ties a Box2D body to its scene object. The body exists as long as the component, but is
 * simulated and listed among the world's bodies only between OnEnable and OnDisable. The listed
 * BodyState keeps the last two simulated positions, places the object between them, and sends a
 * move made from elsewhere back to the body.
 */
#include "engine/physics/Body2D.h"

#include "engine/physics/World2D.h"

namespace Engine {
namespace {

/// Writing a position back through a parent's matrix rounds it by less than this.
constexpr float RoundingSlack = 0.0005f;
constexpr float LeastMass = 0.0001f;

} // namespace

Body2D::Body2D(float mass, float linearDamping) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    definition.enabled = false;
    definition.linearDamping = linearDamping;
    _body = World2D::Get().Simulation.CreateBody(&definition);
    SetMass(mass);
}

Body2D::~Body2D() {
    World2D::Get().Simulation.DestroyBody(_body);
}

float Body2D::Mass() const {
    return _mass;
}

void Body2D::SetMass(float mass) {
    // A mass of zero or less becomes 0.0001, since Box2D would take it for 1.
    _mass = std::max(mass, LeastMass);
    ApplyMass();
}

/// Box2D works the mass out afresh whenever a body's type or fixtures change.
void Body2D::ApplyMass() {
    const b2MassData data{_mass, b2Vec2(0.f, 0.f), 0.f};
    _body->SetMassData(&data);
}

void Body2D::SetLinearDamping(float damping) {
    _body->SetLinearDamping(damping);
}

bool Body2D::IsKinematic() const {
    return _body->GetType() == b2_kinematicBody;
}

void Body2D::SetKinematic(bool kinematic) {
    // Setting the same kind again must not stop the body.
    if (kinematic == IsKinematic())
        return;
    _body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    SetVelocity(Vec2(0.f));
    ApplyMass();
}

Vec2 Body2D::Velocity() const {
    return FromBox2D(_body->GetLinearVelocity());
}

void Body2D::SetVelocity(Vec2 velocity) {
    _body->SetLinearVelocity(ToBox2D(velocity));
}

void Body2D::AddForce(Vec2 force) {
    _body->ApplyForceToCenter(ToBox2D(force), true);
}

void Body2D::OnEnable() {
    BodyState state{_body, &Object()};
    // Placed before it is enabled, so that it makes no contacts where it stood earlier.
    state.Teleport(Object().Position());
    _body->SetEnabled(true);
    World2D::Get().Bodies.push_back(state);
}

void Body2D::OnDisable() {
    _body->SetEnabled(false);
    std::erase_if(World2D::Get().Bodies, [this](const BodyState& state) { return state.Simulated == _body; });
}

void BodyState::FollowTeleport() {
    const Vec2 position = Object->Position();
    // Shown is what was last written to the object, so a larger difference means that something
    // else moved it.
    if (SqrLength(position - Shown) > RoundingSlack * RoundingSlack)
        Teleport(position);
}

void BodyState::Teleport(Vec2 position) {
    // All three agree, so the object does not glide over from its old place.
    Previous = Current = Shown = position;
    Simulated->SetTransform(ToBox2D(position), 0.f);
    Simulated->SetAwake(true);
}

void BodyState::FinishStep() {
    Previous = std::exchange(Current, FromBox2D(Simulated->GetPosition()));
    ShowAt(1.f);
}

void BodyState::ShowAt(float shareOfStep) {
    // From 2 to 4, a share of 0.25 shows 2.5.
    const Vec2 position = Lerp(Previous, Current, shareOfStep);
    if (position != Shown)
        Object->SetPosition(Vec3(Shown = position, Object->Position().z));
}

} // namespace Engine
