/*
 * Gives a 2D collider its Box2D fixture, on its object's body or else on the world's shared
 * ground. Refresh compares what the fixture was made from with how things stand now, and on a
 * difference has Detach remove it and Attach build another. Rays do without the fixture and use a
 * flat volume taken from the object's matrix.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/World2D.h"

namespace Engine {

void Collider2D::OnEnable() {
    ColliderBase::OnEnable();
    World2D::Get().Colliders.push_back(this);
}

void Collider2D::OnDisable() {
    ColliderBase::OnDisable();
    // Refresh makes a new fixture if the collider is used again.
    Detach();
    std::erase(World2D::Get().Colliders, this);
}

Volume Collider2D::WorldVolume() const {
    const Mat4& matrix = Object().WorldMatrix();
    // These columns hold the object's turn and scale together, as seen in x and y.
    const Vec2 right = matrix[0], up = matrix[1];
    const Vec3 center(Vec2(matrix[3]) + right * Offset.x + up * Offset.y, 0.f);
    const Vec2 half(glm::length(right) * _halfSize.x, glm::length(up) * _halfSize.y);
    if (_form == Form::Circle)
        return Volume::Ball(center, std::max(half.x, half.y)).Flattened();
    const Quat turn = glm::angleAxis(std::atan2(right.y, right.x), Forward);
    return Volume::Cuboid({center, Vec3(half, 0.f), turn}).Flattened();
}

std::optional<float> Collider2D::Intersect(const Ray& ray) const {
    // A ray that runs level with the plane never crosses it and counts as a miss, like a plane
    // behind it. From z 1 to an object at z 5, a direction z of 0.5 gives 8.
    const float distance = ray.Direction.z != 0.f ? (Object().Position().z - ray.Origin.z) / ray.Direction.z : -1.f;
    if (distance < 0.f)
        return std::nullopt;
    const Vec3 point = ray.PointAt(distance);
    return WorldVolume().Touches(Volume::Ball(point, 0.f).Flattened()) ? std::optional(distance) : std::nullopt;
}

Collider2D::Outline Collider2D::Measure() const {
    const Mat4& matrix = Object().WorldMatrix();
    const Vec2 right = matrix[0], up = matrix[1];
    // On a body the outline is relative to it, so moving does not rebuild the fixture. On the
    // ground it includes the object's place, so moving does.
    const Vec2 origin = _body ? Vec2(0.f) : Vec2(matrix[3]);
    return {Object().Layer(), origin + right * Offset.x + up * Offset.y, right * _halfSize.x, up * _halfSize.y};
}

bool Collider2D::IsOnRightBody() const {
    // A body that has been destroyed is never right, and the ground is right only until the object
    // gets a Body2D.
    return _body || (!_body.GetLife().IsSet() && !Object().Get<Body2D>());
}

/// The fixture is made when the simulation first needs it, by which time the object has its body, place and layer.
/// A trigger has none.
void Collider2D::Refresh() {
    if (IsTrigger ? !_fixture : _fixture && IsOnRightBody() && _outline == Measure())
        return;
    Detach();
    if (!IsTrigger)
        Attach();
}

void Collider2D::Attach() {
    // Must come before Measure, which picks its origin by it.
    _body = Object().Get<Body2D>();
    _outline = Measure();
    const float halfWidth = glm::length(_outline.HalfWidth), halfHeight = glm::length(_outline.HalfHeight);
    b2CircleShape circle;
    circle.m_p = ToBox2D(_outline.Center);
    circle.m_radius = std::max(halfWidth, halfHeight);
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight, circle.m_p, std::atan2(_outline.HalfWidth.y, _outline.HalfWidth.x));

    b2FixtureDef definition;
    // Box2D copies the shape, so a local one will do.
    definition.shape = _form == Form::Circle ? static_cast<b2Shape*>(&circle) : &box;
    definition.friction = 0.f;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _fixture = (_body ? _body->_body : World2D::Get().Ground)->CreateFixture(&definition);
    if (_body)
        _body->_body->SetAwake(true);
}

void Collider2D::Detach() {
    // A body that was destroyed has taken the fixture with it.
    if (_fixture && (_body || !_body.GetLife().IsSet()))
        _fixture->GetBody()->DestroyFixture(_fixture);
    _fixture = nullptr;
    // Box2D has reset the mass on losing the fixture.
    if (_body)
        _body->ApplyMass();
}

} // namespace Engine
