/*
 * Builds the run's object tree in code and joins the components by storing references in one
 * another's fields. `BuildRun` makes the manager first, then the world and the hero; each helper
 * then adds its part and hands it to the manager, and where needed to the hero. The order matters:
 * `AddSkills` must run before `BuildSkillBar`, which dereferences the manager's skill manager, and
 * the top bar's picture must exist before `AddGates`, which stores it in each gate. Objects that
 * wait for their moment are built complete and then set inactive.
 */
#include "games/gate_run/scenes/RunBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Image.h"
#include "framework/feedback/SoundManager.h"
#include "framework/utils/SimpleRotate.h"
#include "games/gate_run/enemies/VJEnemySpawner.h"
#include "games/gate_run/enemies/VJEnemyTable.h"
#include "games/gate_run/gates/VJGate.h"
#include "games/gate_run/gates/VJGateExplainerUI.h"
#include "games/gate_run/gates/VJGateManager.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/run/VJLevelConfig.h"
#include "games/gate_run/scenes/EnemyTemplates.h"
#include "games/gate_run/scenes/HeroBuilder.h"
#include "games/gate_run/scenes/RunArt.h"
#include "games/gate_run/scenes/RunLayout.h"
#include "games/gate_run/scenes/SkillBarBuilder.h"
#include "games/gate_run/skills/VJBoomerang.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills/VJSkillManager.h"
#include "widgets/Widgets.h"

namespace VJ {
namespace {

using namespace RunArt;

/// Of the gates, relative to their foot.
constexpr Vec3 GateIconPoint{0.f, 1.25f, -0.05f};
// Becomes the collider, so it is the area that a tap can hit. Gates stand 2.3 units apart, so a
// width of 2 leaves 0.3 between neighbours; a width above 2.3 would make their areas overlap.
constexpr Vec2 GateSize{2.f, 2.9f};

// The spawner hangs under the world and not under `BackgroundObjects`, so the walking scenery does
// not carry the spawn points along.
void AddSpawner(SceneObject& world, VJGameManager& manager, VJPlayer& player) {
    SceneObject& object = world.AddChild("EnemySpawner");
    VJEnemySpawner& spawner = object.Add<VJEnemySpawner>();
    spawner._player = player;
    // A lane a little deep, the lower enemies in front, and a crowd that comes in a little spread out.
    const Vec2 offsets[] = {{0.f, 0.f}, {0.6f, 0.45f}, {0.3f, -0.4f}, {0.9f, 0.25f}, {0.45f, -0.2f}};
    for (std::size_t i = 0; i < std::size(offsets); ++i) {
        // The camera looks from z -10, so a smaller z is nearer. The second offset gives (5.3,
        // -2.25, 0.045) and the third (5.0, -3.1, -0.04), which puts the third in front.
        const Vec3 point(RunLayout::SpawnX + offsets[i].x, RunLayout::GroundY + offsets[i].y,
                         offsets[i].y * RunLayout::DepthPerUnit);
        spawner._spawnPoints.emplace_back(object.AddChild("SpawnPoint" + std::to_string(i + 1), point));
    }
    spawner._enemyTemplates = EnemyTemplates();
    // The manager and the hero share this one spawner.
    manager.EnemySpawner = spawner;
    player._enemySpawner = spawner;
}

// The tracks find their target by the child name "Portal" that `AddGate` uses, so both must be
// renamed together. The portal swells to 1.25 by 1.2 at 0.15 s and settles at 1.1, not back at 1.
AnimationClip GateOpening() {
    AnimationClip clip("Open", 0.35f);
    clip.Track("Portal", Animated::ScaleX, Curve{{0.f, 1.f}, {0.15f, 1.25f}, {0.35f, 1.1f}});
    clip.Track("Portal", Animated::ScaleY, Curve{{0.f, 1.f}, {0.15f, 1.2f}, {0.35f, 1.1f}});
    return clip;
}

// `index` must be 0 to 2, as it picks from `GateXs` unchecked. The gate is built one walk to the
// right of its stop: the first stops at x -0.4 and, with a walk of 10 units, waits at 9.6. Depth
// 0.6 keeps it behind the hero at 0.
VJGate& AddGate(SceneObject& root, int index, Image& topBarImage) {
    const Vec3 stop(RunLayout::GateXs[index], RunLayout::GateY, 0.6f);
    SceneObject& object =
        root.AddChild("Gate" + std::to_string(index + 1), stop + Vec3(VJGameManager::WalkDistance, 0.f, 0.f));
    VJGate& gate = object.Add<VJGate>();
    AddShadow(object, 2.2f);
    // The glow sits in its own parent so that the opening scales it without the frame. Scaling
    // works from the gate's foot, so the glow's centre rises from 1.3 to 1.56 at the peak.
    SceneObject& portal = object.AddChild("Portal");
    AddSprite(portal, "Glow", Art("gates/portal"), Vec3(0.f, 1.3f, 0.02f), 1);
    AddSprite(object, "Frame", Art("gates/frame"), Vec3(0.f), 2);
    auto& animator = object.Add<Animator>();
    animator.AddState(AnimationClip("Closed")).AddState(GateOpening());
    gate._animator = animator;
    SceneObject& icons = object.AddChild("Icons", GateIconPoint);
    // All the icons lie at one point and start hidden, each filed under its type. `NameOf` gives
    // both the child's name and the drawing's name, so a new type needs a drawing called after it
    // and an entry in this list.
    for (VJGateType type : {VJGateType::Coin, VJGateType::Defense, VJGateType::Attack, VJGateType::Health,
                            VJGateType::Skill, VJGateType::Random, VJGateType::Boss}) {
        SpriteRenderer& icon = AddSprite(icons, NameOf(type), Art("gates/icon@" + NameOf(type)), Vec3(0.f), 3);
        icon.Object().SetActive(false);
        gate._gateIcons[type] = icon.Object();
    }
    ParticleSystem& sparkle = AddParticles(object, "Sparkle", LevelUpSparkles());
    // Set to play on waking while the object is kept inactive, so switching the object on is
    // enough to start the effect.
    sparkle.Settings.playOnWake = true;
    sparkle.Object().SetLocalPosition(GateIconPoint);
    sparkle.Object().SetActive(false);
    gate._gateIconSparkle = sparkle.Object();
    gate._topBarImage = topBarImage;
    // The gate's foot is at y -2.35 and depth 0.6, so this point comes out at y -2.65 and depth 0,
    // which is the hero's own depth.
    gate.WalkPoint = object.AddChild("WalkPoint", Vec3(0.f, -0.3f, -0.6f));
    gate.ClickPoint = object.AddChild("ClickPoint", GateIconPoint);
    // Raised by half its height, so the box covers 0 to 2.9 above the foot.
    object.Add<BoxCollider2D>(GateSize, Vec2(0.f, GateSize.y / 2.f));
    object.SetActive(false);
    return gate;
}

// Fills `_gates` from left to right, in the order of `GateXs`. The explainer must be stored in the
// gate manager here, because the chest panel later reads it from there.
void AddGates(SceneObject& root, VJGameManager& manager, RectTransform& canvas, Image& topBarImage) {
    SceneObject& object = root.AddChild("GateManager");
    VJGateManager& gates = object.Add<VJGateManager>();
    for (int i = 0; i < 3; ++i)
        gates._gates.emplace_back(AddGate(root, i, topBarImage));
    RectTransform& hint = AddBox(canvas, "GateHint", At({0.f, 120.f}, {900.f, 150.f}));
    AddLabel(hint, "Text", Stretched(), "TAP A GATE TO ENTER", Styles::Heading.Sized(64.f));
    hint.Object().SetActive(false);
    auto& explainer = hint.Add<VJGateExplainerUI>();
    explainer._text = hint;
    gates.GateExplainerUI = explainer;
    manager.GateManager = gates;
}

// The manager keeps pointers into the skill table and no copies, so the table's entries must stay
// in place for as long as the manager lives.
void AddSkills(SceneObject& root, VJGameManager& manager) {
    SceneObject& object = root.AddChild("SkillManager");
    VJSkillManager& skills = object.Add<VJSkillManager>();
    const VJSkillTable& table = VJSkillTable::Get();
    skills._defaultSkillConfig = &table.DefaultSkill;
    for (const VJSkillConfig& config : table.AllSkills)
        skills._allSkills.push_back(&config);
    skills._shockwaveParticle = ShockwaveRing();
    skills._bombTemplate = RunArt::Bomb();
    skills._bombParticle = Explosion(4.f);
    skills._lightningBoltParticle = LightningStrike();
    skills._pushHammerParticle = Gust();
    // Captures nothing, so it can be called long after this function has returned. Each call
    // builds a complete boomerang under the parent it is given.
    skills._boomerangTemplate = [](SceneObject& parent) -> VJBoomerang& {
        SceneObject& object = parent.AddChild("Boomerang");
        AddSprite(object, "Sprite", Art("projectiles/boomerang"), Vec3(0.f), 8);
        auto& boomerang = object.Add<VJBoomerang>();
        // Limited to the layer of ordinary enemies; anything meant to be hit by the boomerang must
        // be on it.
        boomerang._enemyLayer = {RunLayout::EnemyLayer};
        auto& spin = object.Add<SimpleRotate>();
        spin._rotatingSpd = 1080.f;
        spin.rotateAxis = Forward;
        boomerang.Rotator = spin;
        object.Add<CircleCollider2D>(0.7f).IsTrigger = true;
        return boomerang;
    };
    skills._firestormTemplate = RunArt::Fireball();
    skills._firestormExplosionParticle = FireBurst();
    manager.SkillManager = skills;
}

// The fires stand 1.3 units left and 1.4 right of the hero at x -3.3, a little lower and nearer
// the camera. The manager gets both in its list.
void AddCampfires(SceneObject& world, VJGameManager& manager) {
    for (float x : {-4.6f, -1.9f}) {
        SceneObject& fire = world.AddChild("Campfire", Vec3(x, RunLayout::GroundY - 0.2f, -0.2f));
        AddShadow(fire, 1.4f);
        AddSprite(fire, "Logs", Art("props/campfire"), Vec3(0.f), 1);
        AddParticles(fire, "Flames", CampfireFlames()).Object().SetLocalPosition(Vec3(0.f, 0.35f, -0.05f));
        manager._campfires.emplace_back(fire);
    }
}

// Order 10 keeps this canvas below the overlay of the chest panel and end screen, which uses 30.
RectTransform& AddCanvas(SceneObject& root, VJGameManager& manager) {
    RectTransform& canvas = AddScreen(root, "GameCanvas", 10);
    manager.GameCanvas = canvas;
    return canvas;
}

} // namespace

void RegisterRunContent() {
    VJLevelConfig::Register();
    VJSkillTable::Register();
    VJEnemyTable::Register();
}

VJRunParts BuildRun(SceneObject& root) {
    Camera& camera = root.AddChild("Main Camera", RunLayout::MenuCameraPosition).Add<Camera>();
    camera.OrthographicSize = RunLayout::CameraHalfHeight;
    camera.Background = Color::Hex(0x1d2140);
    SceneObject& object = root.AddChild("GameManager");
    VJGameManager& manager = object.Add<VJGameManager>();
    // Pointers again: the level configs must outlive the manager.
    for (const VJLevelConfig& world : VJLevelConfig::Worlds())
        manager.LevelConfigs.push_back(&world);

    // The hero, fires and spawner are direct children of the world, while the two scenery layers
    // have parents of their own. That lets each layer move at its own pace past a hero who stays
    // in place.
    SceneObject& world = root.AddChild("World");
    manager.SlowBackground = world.AddChild("SlowBackground");
    SceneObject& moving = world.AddChild("BackgroundObjects");
    manager.BackgroundObjects = moving;
    VJPlayer& player = BuildHero(world);
    manager.Player = player;
    // A fixed spot 4.5 units to the right of where the hero stands.
    player.BombTarget = world.AddChild("BombTarget", Vec3(1.2f, RunLayout::GroundY, 0.f));
    AddCampfires(world, manager);
    AddSpawner(world, manager, player);
    AddSkills(root, manager);

    RectTransform& canvas = AddCanvas(root, manager);
    RectTransform& top = AddBox(canvas, "TopUI", TopBand(0.f, 260.f));
    RectTransform& bottom = AddBox(canvas, "BottomUI", BottomBand(0.f, 470.f));
    Image& topBarGate = AddIcon(top, "GateImage", Inside(Anchor::TopRight, {30.f, 150.f}, {110.f, 110.f}), {});
    // Transparent but still laid out, so it has a position on the bar before it shows a gate.
    topBarGate.SetAlpha(0.f);
    BuildSkillBar(bottom, *manager.SkillManager, player);
    manager._bottomUI = bottom.Object();
    bottom.Object().SetActive(false);
    AddGates(root, manager, canvas, topBarGate);
    Image& fade = AddImage(canvas, "Fade", Stretched(), {}, Color::Hex(0x0e0d1f));
    fade.OwnMaterial().SetFloat("_FadeAmount", 1.f);
    manager._fade = fade;

    // The skill and gate managers are read back from the manager, where `AddSkills` and `AddGates`
    // put them.
    return {.MainCamera = camera,
            .GameManager = manager,
            .Player = player,
            .SkillManager = manager.SkillManager,
            .GateManager = manager.GateManager,
            .BackgroundObjects = moving,
            .SlowBackground = manager.SlowBackground,
            .ChestPoint = RunLayout::ChestPoint,
            .GameCanvas = canvas,
            .BottomUI = bottom,
            .TopUI = top,
            .TopBarGateImage = topBarGate};
}

} // namespace VJ
