/*
 * Fits a unit's object with the body, collider, flashing visual and hit sparks that it needs, and
 * stores each in the unit's own fields. AddUnitSprite is separate: it hangs one drawn piece under
 * the parent it is given.
 */
#include "games/kitbag/scenes/battle/UnitParts.h"

#include "engine/physics/Collider2D.h"
#include "framework/feedback/HitFlash.h"
#include "games/kitbag/scenes/common/Effects.h"

namespace Kitbag {
namespace {

ParticleSettings HitSparks() {
    return {.sprite = EffectSprite("hit"),
            .radius = 0.7f,
            .lifetime = 0.16f,
            .size = {1.2f, 1.6f},
            .angle = {0.f, 360.f},
            .sizeOverLife = Curve{{0.f, 0.5f}, {0.3f, 1.f}, {1.f, 0.8f}},
            .playOnWake = false,
            .maxParticles = 3};
}

} // namespace

void AddUnitParts(QXSoldier& unit, const UnitBuild& build) {
    SceneObject& object = unit.Object();
    // A unit of mass 2 gets a damping of 5 / 2 = 2.5, so the product stays at UnitDrag. The mass
    // must not be zero.
    unit.Rigidbody = object.Add<Body2D>(build.mass, UnitDrag / build.mass);
    unit.Collider = object.Add<CircleCollider2D>(build.radius, build.attackPoint);
    unit._hitFlash = object.AddChild("Visual").Add<HitFlash>();
    unit._hitFlash->_flashMaxValue = build.flash;
    unit._hitSpark = AddParticles(object, "AttackPoint", HitSparks());
    // The sparks' own object serves as the attack point, so placing it below moves the sparks too.
    unit._attackPoint = unit._hitSpark->Object();
    unit._attackPoint->SetLocalPosition(Vec3(build.attackPoint, 0.f));
}

SpriteRenderer& AddUnitSprite(SceneObject& parent, std::string name, Sprite sprite, Vec3 position) {
    return parent.AddChild(std::move(name), position).Add<SpriteRenderer>(sprite, UnitOrder);
}

} // namespace Kitbag
