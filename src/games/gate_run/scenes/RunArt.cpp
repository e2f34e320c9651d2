/*
 * Makes the pictures, particles and small objects that the run is drawn with. Some functions add
 * something to a parent right away, some return particle settings for the caller to place, and
 * others return a template that builds a new object each time it is called. Flash and Puffs are
 * the common recipes for bursts; Removed stacks such layers into one effect, and Thrown wraps a
 * projectile's picture. The templates hold copies of what they need, so they can outlive the call
 * that made them.
 */
#include "games/gate_run/scenes/RunArt.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/utils/SimpleRotate.h"

namespace VJ::RunArt {
namespace {

/// Effects are drawn over the units, and under the run's canvas.
constexpr int EffectOrder = 8;

constexpr Color Smoke = Color::Hex(0xd9d4e8);
constexpr Color Flame = Color::Hex(0xffc531);
constexpr Color Ember = Color::Hex(0xff7a3d);

// Turns a list of layers into a template with one particle child per layer, named "Main",
// "Layer1", "Layer2" and so on. An empty list gives a bare root that nothing here would remove.
Template<> Removed(std::string name, std::vector<ParticleSettings> layers) {
    return [name, layers](SceneObject& parent) -> SceneObject& {
        SceneObject& root = parent.AddChild(name);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            // A copy, so the stored layers stay unchanged and the template can be used again.
            ParticleSettings settings = layers[i];
            // Only the first layer carries the removal, so the order of the list matters: put the
            // layer that should decide the effect's end first.
            settings.removeWhenDone = i == 0;
            settings.sortingOrder = EffectOrder;
            AddParticles(i == 0 ? root : root, i == 0 ? "Main" : "Layer" + std::to_string(i), settings);
        }
        return root;
    };
}

/// One sprite that grows and fades where it was born.
ParticleSettings Flash(std::string_view sprite, float size, float seconds) {
    // Duration and lifetime are equal, as there is just one particle. With size 7 and 0.4 s it is
    // born at 3.5, reaches 7 after 0.16 s and ends at 7.7.
    return {.sprite = Art("effects/" + std::string(sprite)),
            .burst = 1,
            .duration = seconds,
            .lifetime = seconds,
            .size = size,
            .sizeOverLife = Curve{{0.f, 0.5f}, {0.4f, 1.f}, {1.f, 1.1f}},
            .fadeOut = 0.6f};
}

// A round burst in which size and speed are upper limits: each puff gets 60 to 100 percent of the
// size and 50 to 100 percent of the speed. Size 0.9 and speed 4 give 0.54 to 0.9 and 2 to 4.
ParticleSettings Puffs(int count, float size, float speed, std::vector<Color> colors) {
    return {.sprite = Art("effects/puff"),
            .burst = count,
            .duration = 0.8f,
            .radius = 0.3f,
            .lifetime = {0.45f, 0.8f},
            .speed = {speed * 0.5f, speed},
            .size = {size * 0.6f, size},
            .angle = {0.f, 360.f},
            .drag = 4.f,
            .colors = std::move(colors),
            .fadeOut = 0.6f};
}

/// A projectile's own picture, spinning when it should.
Template<> Thrown(std::string name, std::string_view sprite, float spin) {
    // The sprite name is stored as a string of its own, because a view could point at text that is
    // gone when the template runs.
    return [name, sprite = std::string(sprite), spin](SceneObject& parent) -> SceneObject& {
        SceneObject& root = parent.AddChild(name);
        AddSprite(root, "Sprite", Art("projectiles/" + sprite), Vec3(0.f), EffectOrder);
        // A spin of zero adds no component at all, as for the bomb and the arrow.
        if (spin != 0.f) {
            auto& rotate = root.Add<SimpleRotate>();
            rotate._rotatingSpd = spin;
            rotate.rotateAxis = Forward;
            // Starts disabled, so a new projectile does not turn until the component is enabled.
            rotate.SetEnabled(false);
        }
        return root;
    };
}

} // namespace

// Art("effects/puff") gives "gate_run/art/effects/puff"; pass the name without a leading slash.
Sprite Art(std::string_view name) {
    return "gate_run/art/" + std::string(name);
}

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, Sprite sprite, Vec3 position, int sortingOrder) {
    return parent.AddChild(std::move(name), position).Add<SpriteRenderer>(sprite, sortingOrder);
}

ParticleSystem& AddParticles(SceneObject& parent, std::string name, const ParticleSettings& settings) {
    return parent.AddChild(std::move(name)).Add<ParticleSystem>(settings);
}

SpriteRenderer& AddShadow(SceneObject& parent, float width) {
    // Order -1 puts it under sprites of order 0 and up, such as the hero's at 1 to 3.
    SpriteRenderer& shadow = AddSprite(parent, "Shadow", Art("props/shadow"), Vec3(0.f, 0.f, 0.05f), -1);
    // Only the width is scaled, so a wide shadow gets flatter in proportion.
    shadow.Object().SetLocalScale(Vec3(width, 1.f, 1.f));
    return shadow;
}

// The puffs grow with the blast but their speed does not: size 4 gives smoke up to 1.8 and flames
// up to 1.2, still at speeds up to 9 and 6.
Template<> Explosion(float size) {
    return Removed("Explosion",
                   {Flash("blast", size, 0.32f), Puffs(8, size * 0.45f, 9.f, {Smoke, Color::Hex(0x8a8099)}),
                    Puffs(6, size * 0.3f, 6.f, {Flame, Ember})});
}

Template<> ShockwaveRing() {
    ParticleSettings dust = Puffs(10, 1.2f, 10.f, {Color::Hex(0xc9a66b), Smoke});
    // Puffs sets neither direction nor spread, so the dust gets its own here.
    dust.direction = 0.f;
    dust.spread = 180.f;
    return Removed("Shockwave", {Flash("ring", 9.f, 0.4f), dust});
}

Template<> LightningStrike() {
    // It hangs from its top, and is tall enough to reach from its birth, 10.3 units up, down to the enemy.
    ParticleSettings bolt = Flash("bolt", 1.2f, 0.35f);
    // A flat curve replaces the growth that Flash sets, so the bolt has its full length from the
    // first moment and reaches the enemy at once.
    bolt.sizeOverLife = Curve{{0.f, 1.f}, {1.f, 1.f}};
    bolt.fadeOut = 0.4f;
    ParticleSettings sparks = Flash("spark", 2.f, 0.25f);
    // Built by hand and not through Removed, because the second layer needs a position of its own.
    return [bolt, sparks](SceneObject& parent) -> SceneObject& {
        SceneObject& root = parent.AddChild("Lightning");
        ParticleSettings main = bolt;
        // The bolt lasts 0.35 s and the spark 0.25 s, so the spark is over before the bolt
        // triggers the removal.
        main.removeWhenDone = true;
        main.sortingOrder = EffectOrder;
        AddParticles(root, "Bolt", main);
        ParticleSettings hit = sparks;
        hit.sortingOrder = EffectOrder;
        // Undoes the height of the birth point, so the spark shows at the enemy and not in the
        // sky.
        AddParticles(root, "Hit", hit).Object().SetLocalPosition(Vec3(0.f, -10.3f, 0.f));
        return root;
    };
}

Template<> Gust() {
    ParticleSettings streaks{.sprite = Art("effects/gust"),
                             .burst = 9,
                             .duration = 0.6f,
                             .box = {0.5f, 2.f},
                             .direction = 0.f,
                             .spread = 10.f,
                             .lifetime = {0.35f, 0.5f},
                             .speed = {14.f, 20.f},
                             .size = {1.2f, 1.8f},
                             .faceVelocity = true,
                             .drag = 1.5f,
                             .fadeOut = 0.5f};
    // The streaks come first, so the removal goes with their 0.6 s and not with the ring's 0.25 s.
    return Removed("Gust", {streaks, Flash("ring", 3.f, 0.25f)});
}

Template<> FireBurst() {
    return Removed("FireBurst", {Flash("blast", 7.f, 0.4f), Puffs(14, 2.f, 12.f, {Flame, Ember}),
                                 Puffs(8, 2.4f, 7.f, {Color::Hex(0x5a5068), Smoke})});
}

Template<> Bomb() {
    return Thrown("Bomb", "bomb", 0.f);
}

Template<> Fireball() {
    return [](SceneObject& parent) -> SceneObject& {
        SceneObject& root = parent.AddChild("Fireball");
        // At 40 a second, each living 0.25 to 0.4 s, about 10 to 16 puffs are alive at a time.
        // They are in world space, so they stay where they were born and form a trail behind the
        // moving ball.
        ParticleSettings trail{.sprite = Art("effects/puff"),
                               .rate = 40.f,
                               .loop = true,
                               .radius = 0.3f,
                               .lifetime = {0.25f, 0.4f},
                               .size = {0.8f, 1.3f},
                               .colors = {Flame, Ember},
                               .fadeOut = 0.7f,
                               .worldSpace = true};
        // One below the sprite, so the trail never covers the ball.
        trail.sortingOrder = EffectOrder - 1;
        AddParticles(root, "Trail", trail);
        AddSprite(root, "Sprite", Art("projectiles/fireball"), Vec3(0.f), EffectOrder);
        return root;
    };
}

Template<> Arrow() {
    return Thrown("Arrow", "arrow", 0.f);
}

Template<> Axe() {
    // The sign sets the direction of the turn.
    return Thrown("Axe", "axe", -900.f);
}

ParticleSettings DodgePuff() {
    return Puffs(6, 0.9f, 4.f, {Smoke});
}

// Does not play on waking, so building the hero shows no sparkles; the effect has to be started.
ParticleSettings LevelUpSparkles() {
    ParticleSettings settings{.sprite = Art("effects/spark"),
                              .burst = 12,
                              .duration = 1.f,
                              .box = {1.4f, 0.4f},
                              .direction = 90.f,
                              .spread = 30.f,
                              .lifetime = {0.6f, 1.f},
                              .speed = {2.f, 4.f},
                              .size = {0.35f, 0.6f},
                              .colors = {Flame, Color::Hex(0x6fdc6a)},
                              .fadeOut = 0.5f,
                              .playOnWake = false};
    settings.sortingOrder = EffectOrder;
    return settings;
}

// Loops without an end of its own, so its owner must switch it off. BuildHero does this through
// the object that holds it.
ParticleSettings BloodlustAura() {
    ParticleSettings settings{.sprite = Art("effects/puff"),
                              .rate = 18.f,
                              .loop = true,
                              .box = {1.2f, 1.6f},
                              .direction = 90.f,
                              .spread = 20.f,
                              .lifetime = {0.4f, 0.7f},
                              .speed = {1.5f, 2.5f},
                              .size = {0.4f, 0.8f},
                              .colors = {Color::Hex(0xf0524f), Color::Hex(0xff9a86)},
                              .fadeOut = 0.6f,
                              .additive = true};
    settings.sortingOrder = EffectOrder;
    return settings;
}

ParticleSettings Frost() {
    ParticleSettings frost = Puffs(8, 0.6f, 3.f, {Color::Hex(0xbfefff), Colors::White});
    // Keeps the burst that Puffs describes but swaps the picture for a spark.
    frost.sprite = Art("effects/spark");
    frost.playOnWake = false;
    frost.sortingOrder = EffectOrder;
    return frost;
}

ParticleSettings DeathBurst() {
    ParticleSettings burst = Puffs(7, 1.1f, 5.f, {Smoke, Color::Hex(0x8a8099)});
    // The burst is built ahead of time and must wait until it is played.
    burst.playOnWake = false;
    burst.sortingOrder = EffectOrder;
    return burst;
}

// A steady fire: flames rise and shrink to 30 percent, so one born at 0.9 ends at 0.27.
ParticleSettings CampfireFlames() {
    ParticleSettings settings{.sprite = Art("effects/flame"),
                              .rate = 9.f,
                              .loop = true,
                              .box = {0.5f, 0.1f},
                              .direction = 90.f,
                              .spread = 15.f,
                              .lifetime = {0.5f, 0.8f},
                              .speed = {0.8f, 1.4f},
                              .size = {0.5f, 0.9f},
                              .colors = {Flame, Ember},
                              .sizeOverLife = Curve{{0.f, 1.f}, {1.f, 0.3f}},
                              .fadeOut = 0.5f};
    // Well below EffectOrder, so projectiles and bursts are drawn over the fire.
    settings.sortingOrder = 2;
    return settings;
}

} // namespace VJ::RunArt
