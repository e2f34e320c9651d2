/*
 * Turns each entry of the enemy table into a template that builds that enemy under a given parent.
 * AddEnemy chooses the component, copies the stats, then adds the collider, the look and the
 * effects. Heights are measured from the object's origin at the feet and grow with the entry's
 * scale, so the bar, the anchors and the collider fit enemies of different sizes.
 */
#include "games/gate_run/scenes/EnemyTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/feedback/HitFlash.h"
#include "games/gate_run/enemies/VJEnemyTable.h"
#include "games/gate_run/enemies/VJRangedEnemy.h"
#include "games/gate_run/scenes/RunArt.h"
#include "games/gate_run/scenes/RunLayout.h"

namespace VJ {
namespace {

using namespace RunArt;

/// The drawings are about this tall at scale 1, in units.
constexpr float Height = 2.1f;

// Faster enemies take shorter steps in time: speed 1 gives 0.5 seconds a step and a loop of 1
// second. The floor of 0.4 keeps a step at 1.25 seconds or less and avoids dividing by zero. The
// body bobs once a step and sways once a loop.
AnimationClip Walking(float speed) {
    const float step = 0.5f / std::max(speed, 0.4f);
    AnimationClip clip("Walk", 2.f * step, Wrap::Loop);
    clip.Track("Body", Animated::Y,
               Curve::Smooth({{0.f, 0.f}, {step / 2.f, 0.12f}, {step, 0.f}, {1.5f * step, 0.12f}, {2.f * step, 0.f}}));
    clip.Track("Body", Animated::Angle, Curve::Smooth({{0.f, -4.f}, {step, 4.f}, {2.f * step, -4.f}}));
    return clip;
}

// The first and last keys are equal, so the loop has no jump.
AnimationClip Standing() {
    AnimationClip clip("Idle", 1.2f, Wrap::Loop);
    clip.Track("Body", Animated::ScaleY, Curve::Smooth({{0.f, 1.f}, {0.6f, 1.03f}, {1.2f, 1.f}}));
    return clip;
}

/// A lunge at the hero that strikes at the attack's delay.
AnimationClip Attacking(float delay, bool isRanged) {
    // The extra quarter second is the return to rest. With a delay of 0.5, a melee enemy leans
    // back until 0.3, strikes at 0.5 and is back at 0.75.
    const float length = delay + 0.25f;
    AnimationClip clip("Attack", length);
    if (isRanged) {
        // The archer draws back until the delay and then jerks forward slightly for 0.06 seconds,
        // without turning.
        clip.Track("Body", Animated::X, Curve{{0.f, 0.f}, {delay, 0.18f}, {delay + 0.06f, -0.05f}, {length, 0.f}});
    } else {
        clip.Track("Body", Animated::X, Curve{{0.f, 0.f}, {delay * 0.6f, 0.2f}, {delay, -0.35f}, {length, 0.f}});
        clip.Track("Body", Animated::Angle, Curve{{0.f, 0.f}, {delay * 0.6f, -10.f}, {delay, 14.f}, {length, 0.f}});
    }
    return clip;
}

void AddLook(VJEnemyBase& enemy, const VJEnemyStats& stats) {
    SceneObject& object = enemy.Object();
    SceneObject& visuals = object.AddChild("Visuals");
    // Under the visuals, so that it goes with them when the enemy dies.
    AddShadow(visuals, 1.4f * stats.Scale);
    // The clips find this child by its name "Body". The scale goes on the sprite below it, because
    // the idle clip animates the body's own ScaleY around 1 and would overwrite it.
    SceneObject& body = visuals.AddChild("Body");
    AddSprite(body, "Sprite", Art("enemies/" + stats.Art)).Object().SetLocalScale(stats.Scale);
    // Comes once the shadow and the sprite are in place. The ice added later hangs outside the
    // visuals.
    SpriteEffects::AddToAll(visuals);
    auto& animator = visuals.Add<Animator>();
    animator.AddState(Walking(stats.MoveSpeed))
        .AddState(Standing())
        .AddState(Attacking(stats.AttackDelay, stats.IsRanged));
    enemy._visuals = visuals;
    const float top = Height * stats.Scale;
    enemy.Head = object.AddChild("Head", Vec3(0.f, top, 0.f));
    enemy.Torso = object.AddChild("Torso", Vec3(0.f, top * 0.5f, 0.f));
    // The bar is 1.6 wide at scale 1 and stops growing at scale 2, where it reaches 3.2.
    enemy._healthBar = FeedbackTemplates::AddHealthBar(object, {.position = {0.f, top + 0.35f, -0.1f},
                                                                .size = {std::min(1.6f * stats.Scale, 3.2f), 0.4f},
                                                                .color = FeedbackTemplates::HostileHealth,
                                                                .fontSize = 0.f});
}

// These hang on the enemy itself and not on its visuals, so the death burst can still be seen once
// the visuals are gone.
void AddEffects(VJEnemyBase& enemy, const VJEnemyStats& stats) {
    SceneObject& object = enemy.Object();
    SpriteRenderer& ice = AddSprite(object, "IceCube", Art("effects/ice"), Vec3(0.f, 0.f, -0.05f), 5);
    ice.Object().SetLocalScale(stats.Scale);
    ice.Object().SetActive(false);
    enemy._iceCube = ice.Object();
    enemy._frostParticle = AddParticles(object, "Frost", Frost());
    enemy._frostParticle->Object().SetLocalPosition(Vec3(0.f, Height * stats.Scale * 0.5f, -0.1f));
    enemy._deadParticle = AddParticles(object, "Death", DeathBurst());
    enemy._deadParticle->Object().SetLocalPosition(Vec3(0.f, Height * stats.Scale * 0.4f, -0.1f));
}

// Scale, art and the ranged flag are not copied, as they only matter while the enemy is built.
void SetStats(VJEnemyBase& enemy, VJEnemyType type, const VJEnemyStats& stats) {
    enemy.Type = type;
    enemy.MoveSpeed = stats.MoveSpeed;
    enemy.AttackRange = stats.AttackRange;
    enemy.AttackCooldown = stats.AttackCooldown;
    enemy.AttackDamage = stats.AttackDamage;
    enemy.AttackDelay = stats.AttackDelay;
    enemy.MaxHealth = stats.MaxHealth;
    enemy.KnockbackDistance = stats.KnockbackDistance;
    enemy.GoldRewardOnKill = stats.GoldRewardOnKill;
}

VJEnemyBase& AddEnemy(SceneObject& parent, VJEnemyType type, const VJEnemyStats& stats) {
    SceneObject& object = parent.AddChild(NameOf(type));
    object.SetLayer(RunLayout::EnemyLayer);
    VJEnemyBase* enemy = nullptr;
    if (stats.IsRanged) {
        auto& archer = object.Add<VJRangedEnemy>();
        archer._arrowTemplate = RunArt::Arrow();
        // At scale 1 the arrow starts 1.155 up and 0.5 to the left, the side the lunges strike
        // towards.
        archer._arrowSpawnPoint = object.AddChild("ArrowSpawn", Vec3(-0.5f, Height * stats.Scale * 0.55f, -0.1f));
        enemy = &archer;
    } else {
        enemy = &object.Add<VJEnemyBase>();
    }
    SetStats(*enemy, type, stats);
    // What the boomerang meets. As a trigger it pushes nobody and costs the physics nothing.
    object.Add<CircleCollider2D>(0.6f * stats.Scale, Vec2(0.f, Height * stats.Scale * 0.5f)).IsTrigger = true;
    AddLook(*enemy, stats);
    AddEffects(*enemy, stats);
    return *enemy;
}

} // namespace

std::vector<Template<VJEnemyBase>> EnemyTemplates() {
    std::vector<Template<VJEnemyBase>> templates;
    // Each template keeps its own copy of the type and stats, and no enemy is built until the
    // template is used.
    for (const auto& [type, stats] : VJEnemyTable::Get().Enemies)
        templates.emplace_back(
            [type, stats](SceneObject& parent) -> VJEnemyBase& { return AddEnemy(parent, type, stats); });
    return templates;
}

} // namespace VJ
