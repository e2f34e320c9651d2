/*
 * Assembles the heroes, towers, power-ups and particle bursts of a match from models, colliders,
 * animation clips and particles, without prefab files. A builder adds its object under the given
 * parent, wires the component's fields to the parts it made and returns the component, or the
 * object itself for a burst. Heroes and towers carry one look per hero theme, each tagged with a
 * theme selector, and per-theme parts go into maps keyed by theme. Parts of a model are found by
 * name, and where a part is missing the code falls back to a larger part or leaves the entry out.
 */
#include "games/road_duel/scenes/MatchTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "framework/utils/AttackMomentEmitter.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/collectibles/RQCollectibleBase.h"
#include "games/road_duel/grid/RQThemeSelector.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/scenes/MatchLayers.h"
#include "games/road_duel/scenes/ThemeLooks.h"
#include "games/road_duel/towers/RQAttackTower.h"
#include "games/road_duel/towers/RQGoldTower.h"
#include "games/road_duel/towers/RQSlowTower.h"
#include "widgets/Look.h"

namespace RQ {
namespace {

constexpr float HeroScale = 1.5f;
// Applies to the looks alone; the tap box, range trigger and range indicator hang from the
// unscaled tower object and keep their sizes.
constexpr float TowerScale = 1.2f;
/// When the attack's swing lands.
constexpr float StrikeTime = 0.28f;
/// A range trigger reaches from below the board to above the highest hop.
constexpr float RangeHeight = 14.f;

// ---- heroes

/// Clips turn the model's parts; a model without them still strikes on time.
AnimationClip Idle(bool posed) {
    AnimationClip clip("Idle", 1.6f, Wrap::Loop);
    if (!posed)
        return clip;
    // The first and last keys are equal, so the loop restarts without a jump. The body rises 0.06
    // by the middle of the clip while the arms turn 6 degrees in opposite directions.
    clip.Track("body", Animated::Y, Curve::Smooth({{0.f, 0.f}, {0.8f, 0.06f}, {1.6f, 0.f}}));
    clip.Turn("body/arm_l", RotationCurve({{0.f, NoRotation}, {0.8f, Euler({6.f, 0.f, 0.f})}, {1.6f, NoRotation}}));
    clip.Turn("body/arm_r", RotationCurve({{0.f, NoRotation}, {0.8f, Euler({-6.f, 0.f, 0.f})}, {1.6f, NoRotation}}));
    return clip;
}

/// The weapon arm winds up over the head and comes down; the hit lands at the bottom of the swing.
AnimationClip Attack(bool posed) {
    AnimationClip clip("Attack", 0.5f);
    // Set before the early return below, so the event is in the clip whether or not the model has
    // arms to move.
    clip.EventAt(StrikeTime, "OnAttackMoment");
    // Hands over to the "Idle" state by name, so that clip has to be on the same animator.
    clip.Then("Idle", 0.1f);
    if (!posed)
        return clip;
    // The blow is quicker than the recovery: the arm goes from -150 to -20 degrees between 0.16
    // and 0.28 seconds, then takes the remaining 0.22 to return to rest.
    clip.Turn("body/arm_r", RotationCurve({{0.f, NoRotation},
                                           {0.16f, Euler({-150.f, 0.f, 0.f})},
                                           {StrikeTime, Euler({-20.f, 0.f, 0.f})},
                                           {0.5f, NoRotation}}));
    // The body leans against the arm, 8 degrees one way during the wind-up and 12 the other way at
    // the strike. It shares StrikeTime with the arm and the event, so the three move together when
    // that constant changes.
    clip.Turn("body", RotationCurve({{0.f, NoRotation},
                                     {0.16f, Euler({8.f, 0.f, 0.f})},
                                     {StrikeTime, Euler({-12.f, 0.f, 0.f})},
                                     {0.5f, NoRotation}}));
    return clip;
}

// Unlike the attack, this clip names no state to follow it, and its last keys are the fallen pose
// rather than the rest pose.
AnimationClip Dead(bool posed) {
    AnimationClip clip("Dead", 0.7f);
    if (!posed)
        return clip;
    clip.Turn("body",
              RotationCurve({{0.f, NoRotation}, {0.2f, Euler({-15.f, 0.f, 0.f})}, {0.7f, Euler({80.f, 0.f, 0.f})}}));
    // The body first hops 0.2 up while tipping back 15 degrees, then sinks to 0.55 below its rest
    // height as it turns to 80.
    clip.Track("body", Animated::Y, Curve{{0.f, 0.f}, {0.2f, 0.2f}, {0.7f, -0.55f}});
    clip.Turn("body/arm_l", RotationCurve({{0.f, NoRotation}, {0.7f, Euler({-120.f, 0.f, 0.f})}}));
    clip.Turn("body/arm_r", RotationCurve({{0.f, NoRotation}, {0.7f, Euler({-120.f, 0.f, 0.f})}}));
    return clip;
}

/// Each renderer its own material, so that a hit flashes one hero and not every model of its kind.
void GiveOwnMaterials(SceneObject& model) {
    // Switched-off parts are included, since a renderer left out would keep its shared material.
    for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        renderer->SetMaterial(Material::MakeLit());
}

// Common settings for the sparks in these templates. Speeds run from half the given value to the
// full one, so 7 gives 3.5 to 7. With playOnWake off they stay silent until something plays them;
// BuildBurst turns that around.
ParticleSettings Sparks(Color color, int burst, float speed) {
    ParticleSettings sparks;
    sparks.burst = burst;
    sparks.duration = 0.4f;
    sparks.lifetime = {0.3f, 0.6f};
    sparks.speed = {speed * 0.5f, speed};
    sparks.size = {0.35f, 0.7f};
    sparks.gravity = 6.f;
    sparks.drag = 2.f;
    sparks.colors = {color, Colors::White};
    sparks.billboard = true;
    sparks.playOnWake = false;
    return sparks;
}

// Every look has its own animator, emitter and strike particles, so the hero's maps need the theme
// to reach the right ones.
void AddHeroLook(RQHero& hero, SceneObject& visual, RQTheme theme) {
    SceneObject& look = visual.AddChild(std::string(NameOf(theme)));
    look.Add<RQThemeSelector>().Theme = theme;
    SceneObject& model = AddModel(look, ModelName("hero", theme), ModelName("item", theme));
    model.SetLocalScale(HeroScale);
    GiveOwnMaterials(model);
    // Both arms are required: a model with just one gets the unposed clips, because the tracks
    // address the two arms by path.
    const bool posed = model.Find("body/arm_r") && model.Find("body/arm_l");
    Animator& animator = model.Add<Animator>();
    animator.AddState(Idle(posed)).AddState(Attack(posed)).AddState(Dead(posed));
    // The triggers name their target states, so these strings must match the clip names given in
    // Attack and Dead.
    animator.AddTrigger(RQHero::AttackHash, "Attack").AddTrigger(RQHero::DeadHash, "Dead");
    hero._attackMomentEmitters[theme] = Ref(model.Add<AttackMomentEmitter>());
    // Sparks come from the hand if the model has one, otherwise from the model's own origin.
    SceneObject* hand = FindNamed(model, "hand");
    ParticleSystem& strike =
        (hand ? *hand : model).AddChild("Strike").Add<ParticleSystem>(Sparks(Palette::Gold, 14, 7.f));
    hero._attackParticles[theme] = Ref(strike);
}

// ---- towers

SharedMesh Disc() {
    // Built on the first call and shared by the indicators of both tower kinds that have a range,
    // so changing this mesh changes them all.
    static const SharedMesh disc = [] {
        auto mesh = std::make_shared<Mesh>();
        Shapes::Cylinder(*mesh, {}, 2.f, 0.05f, 24);
        mesh->Finish();
        return mesh;
    }();
    return disc;
}

/// A flat disc of radius 2 on the ground; the tower scales it to half its range.
SceneObject& AddRangeIndicator(SceneObject& tower, Color color) {
    // Heights near the ground are stepped: the shadow at 0.05, the slow tower's glow at 0.1 and
    // this disc at 0.15.
    SceneObject& indicator = tower.AddChild("RangeIndicator", {0.f, 0.15f, 0.f});
    indicator.Add<MeshRenderer>(Disc(), Color(color.R, color.G, color.B, 0.28f));
    return indicator;
}

// Used by the attack and slow towers. The trigger starts disabled, so a freshly built tower
// detects nothing until its collider is switched on.
CapsuleCollider& AddRange(SceneObject& tower) {
    CapsuleCollider& range = tower.Add<CapsuleCollider>(5.f, RangeHeight, 1);
    range.IsTrigger = true;
    range.SetEnabled(false);
    return range;
}

/// A tap on the tower meets this, not its range.
void AddTapBox(SceneObject& tower) {
    SceneObject& tap = tower.AddChild("Tap");
    // The box is 4 high and centred at y 2, so it stands on the ground from 0 to 4. It sits on a
    // child because a layer belongs to a whole object, and the tower itself keeps its own.
    tap.Add<BoxCollider>(Vec3(2.4f, 4.f, 2.4f), Vec3(0.f, 2.f, 0.f));
    tap.SetLayer(MatchLayers::TowerTaps);
}

// Builds what the three towers share. The optional eachLook runs once per theme, right after that
// theme's body is added, so a tower kind can register its own parts; the landing particles and
// shadow do not exist yet at that point.
template <class Tower>
Tower& AddTowerBody(SceneObject& parent, std::string name, std::string_view model,
                    const std::function<void(Tower&, RQTheme, SceneObject&)>& eachLook = {}) {
    SceneObject& object = parent.AddChild(std::move(name));
    Tower& tower = object.Add<Tower>();
    SceneObject& looks = object.AddChild("Looks");
    looks.SetLocalScale(TowerScale);
    for (RQTheme theme : HeroThemes) {
        SceneObject& look = looks.AddChild(std::string(NameOf(theme)));
        look.Add<RQThemeSelector>().Theme = theme;
        SceneObject& body = AddModel(look, ModelName(model, theme), ModelName("spring", RQTheme::Medieval));
        if (eachLook)
            eachLook(tower, theme, body);
    }
    tower._redParticle = Ref(object.AddChild("Landing").Add<ParticleSystem>(Sparks(Palette::Player, 18, 6.f)));
    tower._blueParticle = Ref(object.AddChild("EnemyLanding").Add<ParticleSystem>(Sparks(Palette::Enemy, 18, 6.f)));
    BlobShadow& shadow = object.Add<BlobShadow>();
    shadow.Size = {2.6f, 2.2f};
    shadow.GroundHeight = 0.05f;
    AddTapBox(object);
    return tower;
}

// Passed to AddTowerBody as the attack tower's eachLook. A theme whose model has no turret gets no
// entry in _rotators, so a lookup there has to allow for a missing key.
void AddProjectile(RQAttackTower& tower, RQTheme theme, SceneObject& body) {
    if (SceneObject* turret = FindNamed(body, "turret"))
        tower._rotators[theme] = Ref<Transform>(turret);
    SceneObject* muzzle = FindNamed(body, "muzzle");
    // The projectile hangs from the muzzle and moves with it; without a muzzle it hangs from the
    // whole body.
    SceneObject& holder = muzzle ? *muzzle : body;
    SceneObject& projectile = AddModel(holder, ModelName("projectile", theme), ModelName("item", theme));
    projectile.SetName("Projectile");
    tower._projectileTemplates[theme] = Ref(projectile);
}

// The turn is split into thirds because 0 and 360 degrees are the same orientation, and two keys
// alone would give no movement. Steps of 120 stay below a half turn, which keeps the direction
// clear. For 3 seconds the keys fall at 0, 1, 2 and 3.
Animator& AddSpin(SceneObject& part, float seconds) {
    AnimationClip spin("Spin", seconds, Wrap::Loop);
    spin.Turn("", RotationCurve({{0.f, NoRotation},
                                 {seconds / 3.f, Euler({0.f, 120.f, 0.f})},
                                 {seconds * 2.f / 3.f, Euler({0.f, 240.f, 0.f})},
                                 {seconds, Euler({0.f, 360.f, 0.f})}}));
    Animator& animator = part.Add<Animator>();
    animator.AddState(spin);
    // Returned switched off, so the part stands still until the animator is enabled.
    animator.SetEnabled(false);
    return animator;
}

// Rises 0.18 by half the period and returns, so with the gold tower's 1.2 seconds the top comes at
// 0.6. Like AddSpin, it returns a disabled animator.
Animator& AddBob(SceneObject& part, float seconds) {
    AnimationClip bob("Bob", seconds, Wrap::Loop);
    bob.Track("", Animated::Y, Curve::Smooth({{0.f, 0.f}, {seconds / 2.f, 0.18f}, {seconds, 0.f}}));
    Animator& animator = part.Add<Animator>();
    animator.AddState(bob);
    animator.SetEnabled(false);
    return animator;
}

// ---- power-ups

template <class PowerUp>
RQCollectibleBase& BuildPowerUp(SceneObject& parent, std::string name, std::string_view model) {
    // The power-up component, collider and layer share the root object, while the spin is put on
    // the look beneath it, so the root does not turn.
    SceneObject& object = parent.AddChild(std::move(name));
    PowerUp& powerUp = object.Add<PowerUp>();
    SceneObject& look = AddModel(object, "road_duel/models/" + std::string(model), ModelName("item", RQTheme::Toy));
    look.SetLocalScale(2.2f);
    // Unlike the towers' animators, this one runs from the start.
    AddSpin(look, 3.f).SetEnabled(true);
    object.Add<SphereCollider>(1.8f);
    object.SetLayer(MatchLayers::PowerUps);
    BlobShadow& shadow = object.Add<BlobShadow>();
    shadow.Size = {2.f, 1.6f};
    shadow.FadeHeight = 10.f;
    return powerUp;
}

// Works on a copy of the settings and sets two flags: the burst plays as soon as it wakes and
// removes its object when done. Building one therefore starts the effect, and a reference to it
// should not be kept.
SceneObject& BuildBurst(SceneObject& parent, std::string name, const ParticleSettings& settings) {
    SceneObject& object = parent.AddChild(std::move(name));
    ParticleSettings burst = settings;
    burst.playOnWake = true;
    burst.removeWhenDone = true;
    object.Add<ParticleSystem>(burst);
    return object;
}

} // namespace

RQHero& BuildHero(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Hero");
    RQHero& hero = object.Add<RQHero>();
    SceneObject& visual = object.AddChild("Visual");
    // The looks hang from this child, so the visible hero can be moved or turned apart from the
    // object that carries the component.
    hero.Visual = Ref<Transform>(&visual);
    for (RQTheme theme : HeroThemes)
        AddHeroLook(hero, visual, theme);
    BlobShadow& shadow = object.Add<BlobShadow>();
    shadow.Size = {3.2f, 2.6f};
    shadow.GroundHeight = 0.05f;
    return hero;
}

// The shared body comes first, since the range, item point and indicator are added to the object
// it creates.
RQTowerBase& BuildAttackTower(SceneObject& parent) {
    RQAttackTower& tower = AddTowerBody<RQAttackTower>(parent, "AttackTower", "tower_attack", AddProjectile);
    tower._itemLayer = LayerSet{MatchLayers::Items};
    tower._trigger = Ref(AddRange(tower.Object()));
    // Must be set before the loop below, which puts the per-theme attack particles under this
    // point, 3 above the tower's origin.
    tower._itemPoint = Ref<Transform>(&tower.Object().AddChild("ItemPoint", {0.f, 3.f, 0.f}));
    tower._rangeIndicator = Ref(AddRangeIndicator(tower.Object(), Palette::Red));
    // Stores the function, not an explosion; one is created each time it is called.
    tower._explosionTemplate = BuildExplosion;
    for (RQTheme theme : HeroThemes)
        tower._attackParticles[theme] = Ref(tower._itemPoint->Object()
                                                .AddChild(std::string(NameOf(theme)))
                                                .Add<ParticleSystem>(Sparks(Palette::Purple, 16, 5.f)));
    return tower;
}

RQTowerBase& BuildSlowTower(SceneObject& parent) {
    const auto eachLook = [](RQSlowTower& tower, RQTheme, SceneObject& body) {
        // Models without a turret add nothing, so _animators can be shorter than the theme list
        // and its indices do not stand for themes.
        if (SceneObject* turret = FindNamed(body, "turret"))
            tower._animators.emplace_back(AddSpin(*turret, 2.4f));
    };
    RQSlowTower& tower = AddTowerBody<RQSlowTower>(parent, "SlowTower", "tower_slow", eachLook);
    tower._itemLayer = LayerSet{MatchLayers::Items};
    tower._trigger = Ref(AddRange(tower.Object()));
    tower._rangeIndicator = Ref(AddRangeIndicator(tower.Object(), Palette::Blue));
    // A soft light on the ground, drawn with the shadows rather than on its own as a see-through mesh would be.
    SceneObject& glow = tower.Object().AddChild("Glow");
    BlobShadow& light = glow.Add<BlobShadow>();
    light.SetColor(Color(Palette::Sky.R, Palette::Sky.G, Palette::Sky.B, 0.5f));
    light.Size = {4.4f, 4.4f};
    light.GroundHeight = 0.1f;
    light.FadeHeight = 0.f;
    // Hidden until the tower activates it through _glows.
    glow.SetActive(false);
    tower._glows.emplace_back(glow);
    return tower;
}

// Has no range trigger or indicator. When a model lacks a turret the whole body bobs, so
// _animators gets one entry per theme, in theme order.
RQTowerBase& BuildGoldTower(SceneObject& parent) {
    const auto eachLook = [](RQGoldTower& tower, RQTheme, SceneObject& body) {
        SceneObject* turret = FindNamed(body, "turret");
        tower._animators.emplace_back(AddBob(turret ? *turret : body, 1.2f));
    };
    return AddTowerBody<RQGoldTower>(parent, "GoldTower", "tower_coin", eachLook);
}

RQCollectibleBase& BuildCoinPowerUp(SceneObject& parent) {
    return BuildPowerUp<RQCoinCollectible>(parent, "CoinPowerUp", "powerup_coin");
}

RQCollectibleBase& BuildSpeedUpPowerUp(SceneObject& parent) {
    return BuildPowerUp<RQSpeedUpCollectible>(parent, "SpeedUpPowerUp", "powerup_speed");
}

RQCollectibleBase& BuildFreezePowerUp(SceneObject& parent) {
    return BuildPowerUp<RQFreezeCollectible>(parent, "FreezePowerUp", "powerup_freeze");
}

// Twenty sparks at speeds of 4 to 8. The attack tower holds this function as its explosion
// template.
SceneObject& BuildExplosion(SceneObject& parent) {
    return BuildBurst(parent, "Explosion", Sparks(Palette::Gold, 20, 8.f));
}

// Twice as many sparks as an explosion, at 5 to 10; the speed-up burst differs from this in colour
// alone.
SceneObject& BuildFreezeBurst(SceneObject& parent) {
    return BuildBurst(parent, "FreezeBurst", Sparks(Palette::Sky, 40, 10.f));
}

SceneObject& BuildSpeedUpBurst(SceneObject& parent) {
    return BuildBurst(parent, "SpeedUpBurst", Sparks(Palette::Green, 40, 10.f));
}

} // namespace RQ
