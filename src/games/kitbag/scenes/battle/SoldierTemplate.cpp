/*
 * Puts together a soldier of one hero type: body, animation, health bar, gun, death splat and
 * states. The builder is made once per template and keeps the clips and effects, and each call
 * adds a fresh soldier under the given parent. Order matters: the ranged, parachute and dead
 * states are wired to parts made just before them, so the gun precedes the attack states and the
 * splat precedes the parachute state.
 */
#include "games/kitbag/scenes/battle/SoldierTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/feedback/HitFlash.h"
#include "games/kitbag/scenes/battle/SoldierArmoury.h"
#include "games/kitbag/scenes/battle/UnitParts.h"
#include "games/kitbag/scenes/common/Effects.h"
#include "games/kitbag/units/QXSoldierDeathSplat.h"
#include "games/kitbag/units/states/QXSoldierDeadState.h"
#include "games/kitbag/units/states/QXSoldierIdleState.h"
#include "games/kitbag/units/states/QXSoldierLauncherAttack.h"
#include "games/kitbag/units/states/QXSoldierMeleeAttackState.h"
#include "games/kitbag/units/states/QXSoldierParachuteState.h"
#include "games/kitbag/units/states/QXSoldierProjectileThrowAttackState.h"
#include "games/kitbag/units/states/QXSoldierRangedAttackState.h"
#include "games/kitbag/units/states/QXSoldierShieldAttackState.h"
#include "games/kitbag/units/states/QXSoldierThrowAttackState.h"
#include "games/kitbag/units/states/QXSoldierWalkState.h"
#include "games/kitbag/units/states/QXSoldierWinState.h"

namespace Kitbag {
namespace {

// In the body's units. Weapons stand a hair in front of their own soldier, and still behind the next.
constexpr float WeaponZ = -0.001f;
constexpr Vec3 MeleeHand{0.35f, 0.55f, WeaponZ};
constexpr Vec3 GunHand{0.2f, 0.4f, WeaponZ};
constexpr Vec3 ShieldHand{0.35f, 0.45f, WeaponZ};

constexpr FeedbackTemplates::HealthBarLook BarLook{.position = {0.f, 4.1f, 0.f}, .size = {1.9f, 0.5f}, .fontSize = 0.f};
constexpr Color SplatColor = Color::Hex(0x4a2f23, 0.28f);
constexpr float ThrownBladeSpeed = 16.f;

using Clip = std::shared_ptr<const AnimationClip>;

/// Hops over and over, rocking from side to side.
Clip Hopping(std::string name, float hopSeconds, float height, float degrees) {
    // A hop lasts 2t and the clip holds two, so it runs for 4t. For Happy, t is 0.2: the clip
    // lasts 0.8 seconds, with the figure at its full height of 0.45 at 0.2 and 0.6 seconds.
    const float t = hopSeconds / 2.f;
    AnimationClip clip(std::move(name), 2.f * hopSeconds, Wrap::Loop);
    clip.Track("Figure", Animated::Y, Curve::Smooth({{0, 0}, {t, height}, {2 * t, 0}, {3 * t, height}, {4 * t, 0}}));
    // There is no key at 2t, so the lean swings straight from one side to the other across the
    // landing. The first and last keys are both 0, which lets the loop close without a jump.
    clip.Track("Figure", Animated::Angle, Curve::Smooth({{0, 0}, {t, degrees}, {3 * t, -degrees}, {4 * t, 0}}));
    return std::make_shared<const AnimationClip>(std::move(clip));
}

/// Builds one soldier after another. It holds what they all share.
class SoldierBuilder {
public:
    explicit SoldierBuilder(QXPlaceableName hero) : _hero(hero) {}

    QXSoldier& operator()(SceneObject& parent) const;

private:
    SceneObject& AddBody(QXSoldier& soldier) const;
    AimedShot& AddGun(QXSoldier& soldier) const;
    void AddAttackStates(QXSoldier& soldier, AimedShot& gun) const;
    QXSoldierDeathSplat& AddDeadState(QXSoldier& soldier) const;

    QXPlaceableName _hero;
    // The hopping clips move the child named Figure, so that name must match the one given in
    // AddBody. Stand gets no tracks.
    std::vector<Clip> _clips{std::make_shared<const AnimationClip>("Stand"), Hopping("Happy", 0.4f, 0.45f, 9.f),
                             Hopping("March", 0.2f, 0.1f, 6.f)};
    // Made with the builder and handed to each gun by pointer, so the flashes are not built again
    // for every soldier.
    std::shared_ptr<const MuzzleFlashes> _muzzleFlashes = MuzzleFlashByWeapon();
    Template<> _explosion = ExplosionEffect();
    Template<> _deathBurst = DeathBurstEffect();
    Template<> _rocket = MissileEffect(EffectSprite("rocket"));
    Template<ParticleSystem> _launchFlash = CannonFlashEffect(2.f);
};

// The pivots, hands and sprites all hang under the figure, so they hop and rock with it.
void AddFigure(QXSoldier& soldier, SceneObject& figure) {
    soldier._torso = AddUnitSprite(figure, "Torso");
    soldier._head = AddUnitSprite(figure, "Head");
    soldier._shieldPivot = figure.AddChild("ShieldPivot", ShieldHand);
    soldier.MeleePivot = figure.AddChild("MeleePivot", MeleeHand);
    // The pivot starts at the melee state's own rest angle, so the first swing has no jump from a
    // different pose.
    soldier.MeleePivot->SetLocalRotation(RotationZ(QXSoldierMeleeAttackState::RestAngle));
    soldier.RangedPivot = figure.AddChild("RangedPivot", GunHand);
    soldier._weapon = AddUnitSprite(figure, "Weapon", {}, GunHand);
    // A child of the weapon, so that the flash point follows when the weapon is moved or turned.
    soldier.Muzzle = soldier.Weapon().AddChild("Muzzle");
    SpriteEffects::AddToAll(figure);
}

void AddWalkState(QXSoldier& soldier) {
    auto& walk = AddState<QXSoldierWalkState>(soldier);
    walk._walkCycleVerticalPhase = 1.f;
    walk._walkStretchMagnitudeHorizontal = 0.04f;
    walk._walkStretchMagnitudeVertical = 0.07f;
    walk._walkRotationLimit = 5.f;
}

/// It hangs behind its soldier.
SceneObject& AddParachute(SceneObject& body, const std::string& side) {
    // WeaponZ is negative, towards the viewer, so its opposite, 0.001, puts the parachute just
    // behind the body.
    SceneObject& parachute =
        AddUnitSprite(body, "Parachute", "kitbag/art/heroes/parachute-" + side, {0.f, 0.f, -WeaponZ}).Object();
    parachute.SetActive(false);
    return parachute;
}

// Both colours of parachute are added, switched off, because the template serves either side. The
// gun and the splat are the ones the other states use, and the shadow is looked up by name, so the
// body must already have it.
void AddParachuteState(QXSoldier& soldier, SceneObject& body, AimedShot& gun, QXSoldierDeathSplat& splat) {
    auto& parachute = AddState<QXSoldierParachuteState>(soldier);
    parachute._gun = gun;
    parachute._deathSplat = splat;
    parachute._shadow = body.Find("Shadow");
    parachute._playerParachuteVisual = AddParachute(body, "player");
    parachute._enemyParachuteVisual = AddParachute(body, "enemy");
    soldier.SetInitialState(QXSoldierState::Parachute);
}

QXSoldier& SoldierBuilder::operator()(SceneObject& parent) const {
    auto& soldier = parent.AddChild(NameOf(_hero)).Add<QXSoldier>();
    // Set at the start, so that whatever is added below can already read which hero this is.
    soldier.Name = _hero;
    AddUnitParts(soldier, {});
    SceneObject& body = AddBody(soldier);
    soldier._healthBar = FeedbackTemplates::AddHealthBar(soldier.Object(), BarLook);
    // The bar is built with the soldier but stays hidden until something switches it on.
    soldier.HealthBar().SetActive(false);

    AimedShot& gun = AddGun(soldier);
    AddWalkState(soldier);
    AddAttackStates(soldier, gun);
    AddState<QXSoldierIdleState>(soldier);
    AddState<QXSoldierWinState>(soldier);
    AddState<QXSoldierConnectionState>(soldier);
    QXSoldierDeathSplat& splat = AddDeadState(soldier);
    // Has to follow AddGun and AddDeadState, whose results it takes. It also makes Parachute the
    // state that this hero starts in.
    if (_hero == QXPlaceableName::Paratrooper)
        AddParachuteState(soldier, body, gun, splat);
    return soldier;
}

SceneObject& SoldierBuilder::AddBody(QXSoldier& soldier) const {
    SceneObject& body = soldier.VisualParent().AddChild("Body");
    // The scale applies to all that hangs below, so the hand positions and WeaponZ are measured
    // before scaling.
    body.SetLocalScale(QXSoldier::BodyScale);
    soldier.Animator = body.Add<Animator>();
    for (const Clip& clip : _clips)
        soldier.Animator->AddState(clip);
    // A crowd that cheers in step looks mechanical.
    soldier.Animator->Speed = Random::Cosmetic().Range(0.85f, 1.15f);
    // The shadow belongs to the body and not to the figure, so it stays on the ground while the
    // figure hops.
    AddUnitSprite(body, "Shadow", "kitbag/art/heroes/shadow");
    AddFigure(soldier, body.AddChild("Figure"));
    return body;
}

// One AimedShot per soldier, sitting on the soldier itself; the ranged state and, for a
// paratrooper, the parachute state both fire through it.
AimedShot& SoldierBuilder::AddGun(QXSoldier& soldier) const {
    auto& gun = soldier.Object().Add<AimedShot>();
    gun._soldier = soldier;
    gun._particleByWeapon = _muzzleFlashes;
    return gun;
}

// Every soldier gets every attack state, whatever its hero type, because the weapon is not known
// here. The table assigned first tells which of them belongs to which weapon.
void SoldierBuilder::AddAttackStates(QXSoldier& soldier, AimedShot& gun) const {
    soldier._attackStateByWeapon = AttackStateByWeapon();
    AddState<QXSoldierMeleeAttackState>(soldier);
    AddState<QXSoldierShieldAttackState>(soldier);
    AddState<QXSoldierRangedAttackState>(soldier)._gun = gun;
    AddState<QXSoldierThrowAttackState>(soldier)._explosionParticle = _explosion;
    AddState<QXSoldierProjectileThrowAttackState>(soldier)._projectileSpeed = ThrownBladeSpeed;
    auto& launcher = AddState<QXSoldierLauncherAttack>(soldier);
    launcher._explosionParticle = _explosion;
    launcher._projectileTemplate = _rocket;
    launcher._fireParticleTemplate = _launchFlash;
}

// The splat hangs on the soldier and not on its body, so neither the body's scale nor its hops
// touch it. A random flip and a size between 0.6 and 0.85 keep a heap of them from looking alike.
QXSoldierDeathSplat& SoldierBuilder::AddDeadState(QXSoldier& soldier) const {
    SpriteRenderer& splat = AddUnitSprite(soldier.Object(), "Splat", EffectSprite("splat"));
    splat.SetColor(SplatColor);
    splat.FlipX = Random::Cosmetic().Value() < 0.5f;
    splat.Object().SetLocalScale(Random::Cosmetic().Range(0.6f, 0.85f));
    splat.Object().SetActive(false);
    auto& dead = AddState<QXSoldierDeadState>(soldier);
    dead._deadParticleTemplate = _deathBurst;
    dead._deathSplat = splat.Object().Add<QXSoldierDeathSplat>();
    return *dead._deathSplat;
}

} // namespace

// The builder itself serves as the template's function. Clips and effects are therefore made here,
// once per call of SoldierTemplate, and not each time a soldier is spawned.
Template<QXSoldier> SoldierTemplate(QXPlaceableName hero) {
    return SoldierBuilder(hero);
}

} // namespace Kitbag
