/*
 * Describes particle effects as settings and wraps the functions that build them in templates.
 * Small functions make basic settings such as a flash or puffs of smoke, and others take such
 * settings and change when they play, repeat or disappear. The Build functions combine the results
 * into a small tree of objects, whose root is what the template hands back. Every particle system
 * here is created through AddParticles, which puts it on the effects' sorting order.
 */
#include "games/kitbag/scenes/common/Effects.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Kitbag {
namespace {

constexpr Color Smoke = Color::Hex(0xeeeaf2, 0.85f);
constexpr Color Soot = Color::Hex(0x8d87a0, 0.8f);
constexpr Color Ember = Color::Hex(0xffe23d);
constexpr Color Electric = Color::Hex(0x9be9ff);
const Between AnyAngle{0.f, 360.f};

// Starts at 0.4 of the particle's size, reaches full size after a quarter of its life and ends
// slightly larger. A flash of size 6.4 thus grows from 2.56 to 7.04.
Curve Pop() {
    return {{0.f, 0.4f}, {0.25f, 1.f}, {1.f, 1.1f}};
}

// Keeps 0.9 of the size until half of the life is over, and loses most of the rest in the second
// half.
Curve Shrink() {
    return {{0.f, 1.f}, {0.5f, 0.9f}, {1.f, 0.2f}};
}

/// One sprite that springs up and fades.
ParticleSettings Flash(std::string_view sprite, float size, float seconds) {
    return {.sprite = EffectSprite(sprite), .burst = 1, .lifetime = seconds, .size = size, .sizeOverLife = Pop()};
}

/// Clouds that billow out and come to rest.
ParticleSettings Puffs(int count, float size, float speed, std::vector<Color> colors) {
    // The given size and speed are upper limits: with 2.4 and 14, clouds measure 1.68 to 2.4 and
    // leave at 7 to 14. The drag is what brings them to rest.
    return {.sprite = EffectSprite("smoke"),
            .burst = count,
            .lifetime = {0.35f, 0.65f},
            .speed = {speed / 2.f, speed},
            .size = {size * 0.7f, size},
            .angle = AnyAngle,
            .drag = 5.f,
            .colors = std::move(colors),
            .sizeOverLife = Shrink()};
}

ParticleSettings Debris() {
    return {.sprite = EffectSprite("debris"),
            .burst = 6,
            .spread = 140.f,
            .lifetime = {0.4f, 0.6f},
            .speed = {8.f, 14.f},
            .size = {0.4f, 0.8f},
            .spin = {-500.f, 500.f},
            .gravity = 40.f};
}

ParticleSettings RemovedWhenDone(ParticleSettings settings) {
    settings.removeWhenDone = true;
    return settings;
}

/// Waits for `Play`, and then leaves along +x.
ParticleSettings Fired(ParticleSettings settings, float spread = 0.f) {
    settings.playOnWake = false;
    settings.direction = 0.f;
    settings.spread = spread;
    return settings;
}

// Replaces the single burst of the settings it is given with a steady stream, so the burst count
// passed to Flash or Puffs has no effect here.
ParticleSettings Endless(ParticleSettings settings, float rate) {
    settings.burst = 0;
    settings.rate = rate;
    settings.loop = true;
    return settings;
}

SceneObject& BuildExplosion(SceneObject& parent) {
    // The smoke is the root and the other systems are its children. Only the root is marked for
    // removal, and the rest go with it.
    SceneObject& blast =
        AddParticles(parent, "Explosion", RemovedWhenDone(Puffs(7, 2.4f, 14.f, {Smoke, Soot}))).Object();
    AddParticles(blast, "Ring", Flash("ring", 6.4f, 0.25f));
    AddParticles(blast, "Fire", Flash("explosion", 4.8f, 0.28f));
    AddParticles(blast, "Debris", Debris());
    return blast;
}

SceneObject& BuildDeathBurst(SceneObject& parent) {
    SceneObject& burst = AddParticles(parent, "DeathBurst", RemovedWhenDone(Puffs(5, 1.4f, 8.f, {Smoke}))).Object();
    AddParticles(burst, "Flash", Flash("death-burst", 2.6f, 0.18f));
    // A flash stands still by default, so the skull gets a speed, with drag to slow it and a
    // spread to vary its direction.
    ParticleSettings skull = Flash("skull", 1.1f, 0.7f);
    skull.spread = 20.f;
    skull.speed = 7.f;
    skull.drag = 2.5f;
    AddParticles(burst, "Skull", skull);
    return burst;
}

/// A sprite that never holds still.
SceneObject& AddFlickering(SceneObject& parent, std::string name, Sprite sprite, Vec3 stretch) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<SpriteRenderer>(sprite, EffectOrder);
    // Swings between the normal scale and the stretched one, 0.07 seconds each way, without end.
    // The particles added to this object are its children.
    ScaleTo(object, stretch, 0.07f).Forever(Loop::BackAndForth);
    return object;
}

SceneObject& BuildFlame(SceneObject& parent) {
    SceneObject& flame = AddFlickering(parent, "Flame", "kitbag/art/tanks/flame", {0.88f, 1.08f, 1.f});
    ParticleSettings fireballs = Flash("fireball", 1.1f, 0.35f);
    fireballs.spread = 30.f;
    fireballs.speed = {7.f, 11.f};
    fireballs.angle = AnyAngle;
    // Sixteen a second that each live 0.35 seconds keep five or six fireballs in the air at once.
    AddParticles(flame, "Fireballs", Endless(fireballs, 16.f));
    return flame;
}

SceneObject& BuildShock(SceneObject& parent) {
    SceneObject& shock = AddFlickering(parent, "Shock", "kitbag/art/tanks/shock", {0.85f, 0.85f, 1.f});
    ParticleSettings bolts = Flash("bolt", 1.8f, 0.12f);
    bolts.radius = 1.f;
    bolts.speed = 6.f;
    bolts.faceVelocity = true;
    bolts.colors = {Electric, Colors::White};
    AddParticles(shock, "Bolts", Endless(bolts, 22.f));
    return shock;
}

ParticleSettings Shots(const MuzzleStyle& style) {
    // With no drag set, a shot covers 48 * 0.11 = 5.3 to 56 * 0.11 = 6.2 units before it vanishes.
    return {.sprite = EffectSprite(style.shot),
            .burst = style.shots,
            .lifetime = 0.11f,
            .speed = {48.f, 56.f},
            .size = 1.5f,
            .faceVelocity = true,
            .colors = {style.tint}};
}

} // namespace

Sprite EffectSprite(std::string_view name) {
    return "kitbag/art/effects/" + std::string(name);
}

ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleSettings settings) {
    // Overwrites whatever sorting order the caller has set.
    settings.sortingOrder = EffectOrder;
    return parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(settings));
}

Template<> ExplosionEffect() {
    return &BuildExplosion;
}

Template<> DeathBurstEffect() {
    return &BuildDeathBurst;
}

Template<> FlameEffect() {
    return &BuildFlame;
}

Template<> ShockEffect() {
    return &BuildShock;
}

Template<ParticleSystem> MuzzleFlashEffect(const MuzzleStyle& style) {
    // The style is captured by value, because the template may be used long after the caller's
    // style, perhaps a default temporary, is gone.
    return [style](SceneObject& parent) -> ParticleSystem& {
        ParticleSystem& flash = AddParticles(parent, "MuzzleFlash", Fired(Flash(style.flash, style.size, 0.1f)));
        flash.SetColor(style.tint);
        AddParticles(flash.Object(), "Shots", Fired(Shots(style), style.spread));
        return flash;
    };
}

Template<ParticleSystem> CannonFlashEffect(float size) {
    return [size](SceneObject& parent) -> ParticleSystem& {
        // For a size of 2 this makes four clouds 0.7 to 1 wide that leave at 3 to 6, within a fan
        // of 70 degrees.
        ParticleSettings smoke = Fired(Puffs(4, size / 2.f, size * 3.f, {Smoke, Ember}), 70.f);
        ParticleSystem& cloud = AddParticles(parent, "CannonFlash", std::move(smoke));
        AddParticles(cloud.Object(), "Flash", Fired(Flash("muzzle-wide", size, 0.14f)));
        return cloud;
    };
}

Template<> MissileEffect(Sprite sprite) {
    return [sprite](SceneObject& parent) -> SceneObject& {
        SceneObject& missile = parent.AddChild("Missile");
        ParticleSettings trail = Endless(Puffs(0, 0.8f, 1.f, {Smoke}), 50.f);
        // Puffs stay where they were released while the missile flies on; in local space they
        // would be carried along and leave no trail.
        trail.worldSpace = true;
        SceneObject& body = AddParticles(missile, "Body", std::move(trail)).Object();
        // Turns the body's +x onto the missile's +z, the axis that `LookAt` aims, so the picture
        // has to point along +x.
        body.SetLocalRotation(AngleAxis(-90.f, Up));
        body.Add<SpriteRenderer>(sprite, EffectOrder);
        return missile;
    };
}

} // namespace Kitbag
