#pragma once

#include "engine/physics/Body2D.h"
#include "engine/physics/ColliderBase.h"

class b2Fixture;

namespace Engine {

/// A shape for the `Body2D` on its object or, without one, a fixed obstacle. It follows its object's scale and layer.
/// A trigger pushes nothing, and its contacts leave out depth.
class Collider2D : public ColliderBase {
public:
    /// In the object's own space.
    Vec2 Offset{0.f};

    Volume WorldVolume() const override;
    /// How far along a ray of unit direction it is met where the ray crosses its object's depth.
    std::optional<float> Intersect(const Ray& ray) const;

protected:
    enum class Form { Circle, Box };

    Collider2D(Form form, Vec2 halfSize, Vec2 offset) : Offset(offset), _form(form), _halfSize(halfSize) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;

    /// All that the fixture is made from, in world units.
    struct Outline {
        int Layer;
        Vec2 Center, HalfWidth, HalfHeight;

        bool operator==(const Outline&) const = default;
    };

    Outline Measure() const;
    bool IsOnRightBody() const;
    void Refresh();
    void Attach();
    void Detach();

    Form _form;
    Vec2 _halfSize;
    Ref<Body2D> _body;
    Outline _outline{};
    b2Fixture* _fixture = nullptr;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius, Vec2 offset = Vec2(0.f)) : Collider2D(Form::Circle, Vec2(radius), offset) {}
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size, Vec2 offset = Vec2(0.f)) : Collider2D(Form::Box, size / 2.f, offset) {}
};

} // namespace Engine
