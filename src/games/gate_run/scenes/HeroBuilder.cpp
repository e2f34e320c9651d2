/*
 * Builds the hero: a body with two arms under "Visuals", the clips that move them, and the
 * anchors, bar and particles that VJPlayer holds on to. The clips find their targets by path from
 * "Visuals", so the names "Body", "LeftArm" and "RightArm" must be the same in the clips and in
 * BuildHero. A throw is a clip that raises an event partway through, carrying the side of the arm
 * that throws.
 */
#include "games/gate_run/scenes/HeroBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/feedback/HitFlash.h"
#include "framework/utils/AttackMomentEmitter.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/scenes/RunArt.h"
#include "games/gate_run/scenes/RunLayout.h"

namespace VJ {
namespace {

using namespace RunArt;

/// The throw lets go early in the swing, well inside bloodlust's 0.2 s between throws.
constexpr float ReleaseTime = 0.12f;
// Longer than those 0.2 s, so a fast follow-up can cut the swing short, but the release at 0.12 s
// has passed by then.
constexpr float ThrowLength = 0.3f;
constexpr Vec3 LeftShoulder{0.2f, 1.26f, -0.02f};
constexpr Vec3 RightShoulder{-0.22f, 1.28f, 0.02f};

// Rises and falls once per loop, with the arms swaying in opposite directions. With 1.4 s and a
// lift of 0.06 the body peaks at 0.7 s. The first and last keys are equal, so the loop has no
// jump.
AnimationClip Breathing(std::string name, float seconds, float lift) {
    AnimationClip clip(std::move(name), seconds, Wrap::Loop);
    clip.Track("Body", Animated::Y, Curve::Smooth({{0.f, 0.f}, {seconds / 2.f, lift}, {seconds, 0.f}}));
    clip.Track("Body/LeftArm", Animated::Angle, Curve::Smooth({{0.f, 0.f}, {seconds / 2.f, 4.f}, {seconds, 0.f}}));
    clip.Track("Body/RightArm", Animated::Angle, Curve::Smooth({{0.f, 0.f}, {seconds / 2.f, -4.f}, {seconds, 0.f}}));
    return clip;
}

AnimationClip Walking() {
    AnimationClip clip = Breathing("Walk", 0.4f, 0.12f);
    // The sway's last key must stay at the clip's length of 0.4 s and repeat the first value, or
    // the loop would jerk.
    clip.Track("Body", Animated::Angle, Curve::Smooth({{0.f, -3.f}, {0.2f, 3.f}, {0.4f, -3.f}}));
    return clip;
}

/// The arm winds back and swings forward; the axe leaves at the release.
AnimationClip Throwing(std::string name, std::string arm, int side) {
    AnimationClip clip(name, ThrowLength);
    // ReleaseTime sits between the keys at 0.08 and 0.2 s, while the arm swings from 55 to -70
    // degrees. Moving it outside them would put the keys out of order.
    clip.Track(arm, Animated::Angle,
               Curve{{0.f, 0.f}, {0.08f, 55.f}, {ReleaseTime, 20.f}, {0.2f, -70.f}, {ThrowLength, 0.f}});
    clip.Track("Body", Animated::Angle, Curve{{0.f, 0.f}, {0.08f, 5.f}, {0.2f, -6.f}, {ThrowLength, 0.f}});
    // The side travels with the event: -1 for the left arm, 1 for the right.
    clip.EventAt(ReleaseTime, "OnAttackMomentInt", side);
    // "Idle" must be the name of a state that AddAnimator registers.
    clip.Then("Idle", 0.1f);
    return clip;
}

// The last keys leave the body tipped over by 82 degrees, and no follow-up state is set, unlike
// after a throw.
AnimationClip Dying() {
    AnimationClip clip("Die", 0.5f);
    clip.Track("Body", Animated::Angle, Curve{{0.f, 0.f}, {0.5f, 82.f}});
    clip.Track("Body", Animated::Y, Curve{{0.f, 0.f}, {0.2f, 0.25f}, {0.5f, -0.35f}});
    clip.Track("Body/LeftArm", Animated::Angle, Curve{{0.f, 0.f}, {0.5f, 70.f}});
    clip.Track("Body/RightArm", Animated::Angle, Curve{{0.f, 0.f}, {0.5f, 110.f}});
    return clip;
}

// The arms mirror each other, reach their pose at 0.15 s and keep it to the end. With -150 the
// left arm turns to -150 and the right to 150.
AnimationClip Shockwave(std::string name, float armAngle) {
    AnimationClip clip(std::move(name), 0.25f);
    clip.Track("Body/LeftArm", Animated::Angle, Curve{{0.f, 0.f}, {0.15f, armAngle}, {0.25f, armAngle}});
    clip.Track("Body/RightArm", Animated::Angle, Curve{{0.f, 0.f}, {0.15f, -armAngle}, {0.25f, -armAngle}});
    return clip;
}

/// An arm with its axe, turning at the shoulder; its child is where a throw leaves from.
Transform& AddArm(SceneObject& visuals, std::string name, Vec3 shoulder, std::string_view variant, int order) {
    // The picture hangs on a child at the shoulder, so turning the arm object swings the picture
    // and the axe point together.
    SceneObject& arm = visuals.AddChild(name, shoulder);
    AddSprite(arm, "Sprite", Art("hero/arm@" + std::string(variant)), Vec3(0.f), order);
    return arm.AddChild(name + "Axe", Vec3(0.62f, 0.62f, 0.f));
}

void AddAnimator(VJPlayer& player, SceneObject& visuals) {
    auto& animator = visuals.Add<Animator>();
    animator.AddState(Breathing("Idle", 1.4f, 0.06f))
        .AddState(Walking())
        .AddState(Throwing("ThrowLeft", "Body/LeftArm", -1))
        .AddState(Throwing("ThrowRight", "Body/RightArm", 1))
        .AddState(Dying())
        .AddState(Shockwave("ShockwaveUp", -150.f))
        .AddState(Shockwave("ShockwaveDown", -20.f));
    // Sits on the same object as the animator whose throw clips raise the attack event.
    auto& emitter = visuals.Add<AttackMomentEmitter>();
    player._animator = animator;
    player._attackMomentEmitter = emitter;
}

void AddBars(VJPlayer& player) {
    player._healthBar = FeedbackTemplates::AddHealthBar(
        player.Object(), {.position = {0.f, 2.8f, -0.1f}, .size = {2.2f, 0.55f}, .fontSize = 0.4f});
    // Its numbers take the world's colour, which reads well over the world's backdrop.
    player._healthText = player._healthBar->_healthText;
    player._healthBar->_showMaxHealth = false;
}

void AddEffects(VJPlayer& player, SceneObject& hero) {
    player._dodgeParticle = AddParticles(hero, "Dodge", DodgePuff());
    player._dodgeParticle->Object().SetLocalPosition(Vec3(0.f, 1.2f, -0.2f));
    player._levelUpParticle = AddParticles(hero, "LevelUp", LevelUpSparkles());
    player._levelUpParticle->Object().SetLocalPosition(Vec3(0.f, 0.3f, -0.2f));
    ParticleSystem& aura = AddParticles(hero, "Bloodlust", BloodlustAura());
    aura.Object().SetLocalPosition(Vec3(0.f, 1.f, 0.1f));
    // The aura loops, so it is switched through its whole object; that is why the player gets the
    // object here and not the particle system.
    aura.Object().SetActive(false);
    player._bloodlustParticle = aura.Object();
}

} // namespace

VJPlayer& BuildHero(SceneObject& world) {
    SceneObject& hero = world.AddChild("Player", RunLayout::HeroPosition);
    VJPlayer& player = hero.Add<VJPlayer>();
    AddShadow(hero, 1.6f);
    SceneObject& visuals = hero.AddChild("Visuals");
    player.Visuals = visuals;
    SceneObject& body = visuals.AddChild("Body");
    // The draw orders put the right arm behind the body and the left in front: 1, 2, 3.
    player.RightAxe = AddArm(body, "RightArm", RightShoulder, "Back", 1);
    AddSprite(body, "Sprite", Art("hero/body"), Vec3(0.f), 2);
    player.LeftAxe = AddArm(body, "LeftArm", LeftShoulder, "Front", 3);
    // Comes after the body and both arms are in place. The shadow hangs on the hero itself,
    // outside "Visuals".
    SpriteEffects::AddToAll(visuals);
    AddAnimator(player, visuals);
    // Head and Torso are children of the hero and not of the body, so the clips do not move them.
    player.Head = hero.AddChild("Head", Vec3(0.f, 2.4f, 0.f));
    player.Torso = hero.AddChild("Torso", Vec3(0.f, 1.2f, 0.f));
    player.Projectile = RunArt::Axe();
    AddBars(player);
    AddEffects(player, hero);
    return player;
}

} // namespace VJ
