/*
 * Assembles goblins in code from the stats table: a root object with the behaviour, a scaled model
 * below it with clips timed to fit, and markers for head, torso and arrow. EnemyTemplates wraps
 * this assembly in one template for each type, and AddEnemySpawner hands those to the spawner
 * along with the spawn points. The names of clips and model parts are a contract: the enemies
 * start their states by name, and the clips reach the parts by path. A built goblin has no health
 * or target until its Init runs.
 */
#include "games/fishing/enemies/EnemyBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "games/fishing/enemies/ArcherEnemy.h"
#include "games/fishing/enemies/EnemySpawner.h"
#include "games/fishing/enemies/EnemyTable.h"
#include "games/fishing/viking/CombatEffects.h"
#include "widgets/Widgets.h"

namespace _Fishing {
namespace {

/// The goblin model is about this tall at scale 1.
constexpr float Height = 1.4f;
/// The model looks along +z, at the viking once `Init` turns the goblin; this turns its face a little to the viewer.
constexpr float ModelYaw = -30.f;

AnimationClip Walking(float speed) {
    // A step shortens as the speed grows: at speed 1 it takes 0.45 seconds and the loop 0.9. The
    // floor of 0.4 limits a step to 1.125 seconds and keeps a speed of 0 from dividing by zero.
    const float step = 0.45f / std::max(speed, 0.4f);
    AnimationClip clip("Walk", 2.f * step, Wrap::Loop);
    const Quat forward = Euler({30.f, 0.f, 0.f});
    const Quat back = Euler({-30.f, 0.f, 0.f});
    // Each curve ends on the pose it starts with, so the loop has no jump; the left arm swings
    // against the left leg.
    clip.Turn("body/leg_l", RotationCurve{{0.f, forward}, {step, back}, {2.f * step, forward}});
    clip.Turn("body/leg_r", RotationCurve{{0.f, back}, {step, forward}, {2.f * step, back}});
    clip.Turn("body/arm_l", RotationCurve{{0.f, back}, {step, forward}, {2.f * step, back}});
    // Rises twice a loop, in the middle of each step.
    clip.Track("body", Animated::Y,
               Curve::Smooth({{0.f, 0.f}, {step / 2.f, 0.06f}, {step, 0.f}, {1.5f * step, 0.06f}, {2.f * step, 0.f}}));
    return clip;
}

/// A swing of the weapon arm that lands at the attack's delay.
AnimationClip Attacking(float delay) {
    const float length = delay + 0.3f;
    AnimationClip clip("Attack", length);
    // With a delay of 0.2 the arm is raised at 0.12 seconds, down at 0.2 and at rest by 0.5.
    clip.Turn("body/arm_r", RotationCurve{{0.f, NoRotation},
                                          {delay * 0.6f, Euler({-140.f, 0.f, 0.f})},
                                          {delay, Euler({40.f, 0.f, 0.f})},
                                          {length, NoRotation}});
    clip.Turn("body", RotationCurve{{0.f, NoRotation}, {delay, Euler({12.f, 0.f, 0.f})}, {length, NoRotation}});
    return clip;
}

AnimationClip Falling(std::string name, Vec3 degrees) {
    AnimationClip clip(std::move(name), 0.5f);
    clip.Turn("body", RotationCurve{{0.f, NoRotation}, {0.4f, Euler(degrees)}});
    clip.Track("body", Animated::Y, Curve{{0.f, 0.f}, {0.4f, -0.25f}});
    return clip;
}

void AddBow(ArcherEnemy& archer, SceneObject& model) {
    SceneObject* hand = CombatEffects::FindDeep(model, "hand_l");
    SceneObject& bow = Model::Instantiate("fishing/models/bow", hand ? *hand : model);
    bow.SetName("Bow");
    Animator& animator = bow.Add<Animator>();
    animator.AddState(AnimationClip("Idle"));
    // The same delay that the archer's sequence waits for: at 0.5 the limbs are bent furthest when
    // the arrow leaves, and straight again at 0.55. The clip is fixed here, so a later change of
    // the delay would not reach it.
    const float draw = archer._arrowSpawnDelay;
    AnimationClip pull("Attack", draw + 0.2f);
    pull.Turn("grip/limb_top",
              RotationCurve{{0.f, NoRotation}, {draw, Euler({0.f, 0.f, -18.f})}, {draw + 0.05f, NoRotation}});
    pull.Turn("grip/limb_bottom",
              RotationCurve{{0.f, NoRotation}, {draw, Euler({0.f, 0.f, 18.f})}, {draw + 0.05f, NoRotation}});
    animator.AddState(pull);
    archer._bowAnimator = animator;
}

Template<> Arrow() {
    return [](SceneObject& parent) -> SceneObject& {
        SceneObject& arrow = parent.AddChild("Arrow");
        // The model points along +z, where the flight looks.
        Model::Instantiate("fishing/models/arrow", arrow);
        return arrow;
    };
}

// Sets the full health only; Enemy::Init fills the current and the expected health from it.
void SetStats(Enemy& enemy, EnemyType type, const EnemyStats& stats) {
    enemy.Type = type;
    enemy.MoveSpeed = stats.MoveSpeed;
    enemy.AttackRange = stats.AttackRange;
    enemy.PauseBetweenAttacks = stats.PauseBetweenAttacks;
    enemy.AttackDamage = stats.AttackDamage;
    enemy.AttackDelay = stats.AttackDelay;
    enemy.MaxHealth = stats.MaxHealth;
    enemy.KnockbackDistance = stats.KnockbackDistance;
}

Enemy& AddEnemy(SceneObject& parent, EnemyType type, const EnemyStats& stats) {
    SceneObject& object = parent.AddChild(NameOf(type));
    Enemy* enemy = nullptr;
    if (stats.IsArcher()) {
        auto& archer = object.Add<ArcherEnemy>();
        archer._arrowSpeed = stats.ArrowSpeed;
        archer._arrowTemplate = Arrow();
        enemy = &archer;
    } else {
        enemy = &object.Add<Enemy>();
    }
    SetStats(*enemy, type, stats);
    SceneObject& model = Model::Instantiate("fishing/models/goblin@" + stats.Variant, object);
    model.SetName("Model");
    // Turned on the child, because Init points the root itself at the viking.
    model.SetLocalRotation(Euler({0.f, ModelYaw, 0.f}));
    model.SetLocalScale(stats.Scale);
    Animator& animator = model.Add<Animator>();
    animator.AddState(Walking(stats.MoveSpeed))
        .AddState(Attacking(stats.AttackDelay))
        .AddState(Falling("Die1", {-85.f, 0.f, 0.f}))
        .AddState(Falling("Die2", {0.f, 0.f, 85.f}));
    // The bow goes into the model's hand, so it has to wait until the model exists.
    if (auto* archer = dynamic_cast<ArcherEnemy*>(enemy)) {
        AddBow(*archer, model);
        archer->_arrowSpawnPoint = object.AddChild("ArrowSpawn", Vec3(0.f, Height * stats.Scale * 0.6f, 0.3f));
    }
    // The scale sits on the model alone, so the markers on the root have to include it: at scale
    // 1.5 the head is at 2.1 and the torso at 1.05.
    const float top = Height * stats.Scale;
    enemy->Head = object.AddChild("Head", Vec3(0.f, top, 0.f));
    enemy->Torso = object.AddChild("Torso", Vec3(0.f, top * 0.5f, 0.f));
    enemy->_getHitParticleTemplate = CombatEffects::Burst("Hit", {Color::Hex(0x8ccf4d), Colors::White}, 8, 0.6f);
    enemy->_skullParticleTemplate =
        CombatEffects::Burst("Skull", {Color::Hex(0xf3ddb0), Color::Hex(0x3a3f66)}, 14, 1.f);
    return *enemy;
}

} // namespace

OrderedMap<EnemyType, Template<Enemy>> EnemyTemplates() {
    OrderedMap<EnemyType, Template<Enemy>> templates;
    for (const auto& [type, stats] : EnemyTable::Get().Enemies) {
        // Captured as copies, so a template does not lean on the table when it builds a goblin
        // later.
        const EnemyType kind = type;
        const EnemyStats look = stats;
        templates[kind] =
            Template<Enemy>([kind, look](SceneObject& parent) -> Enemy& { return AddEnemy(parent, kind, look); });
    }
    return templates;
}

EnemySpawner& AddEnemySpawner(SceneObject& parent, std::vector<Ref<Transform>> spawnPoints) {
    EnemySpawner& spawner = parent.AddChild("EnemySpawner").Add<EnemySpawner>();
    spawner._spawnPoints = std::move(spawnPoints);
    spawner.Enemies = EnemyTemplates();
    return spawner;
}

void AddWaveDisplay(RectTransform& screen, EnemySpawner& spawner, float top) {
    RectTransform& pill = AddPill(screen, "Wave", Inside(Anchor::TopRight, {40.f, top}, {420.f, 90.f}));
    // The 150 units kept free beside the text make room for the box below, which is 130 wide and
    // sits 20 in from the edge.
    spawner.WaveText = AddLabel(pill, "WaveText", Stretched(30.f, 6.f, 150.f, 6.f), "", Styles::Heading.OneLine());
    RectTransform& left = AddBox(pill, "EnemiesLeft", Inside(Anchor::Right, {20.f, 0.f}, {130.f, 70.f}));
    AddIcon(left, "Skull", Inside(Anchor::Left, {0.f, 0.f}, Vec2(56.f)), "fishing/art/icons/skull");
    spawner.DeadCountText = AddLabel(left, "Count", Stretched(50.f, 0.f, 0.f, 0.f), "", Styles::Number);
    spawner.WavePanel = pill.Object();
}

} // namespace _Fishing
