/*
 * Builds the viking with his clips, axes and health bar, and the counters and warnings that the
 * screen shows for him. RegisterCombatContent comes first, because SetStats loads the table
 * registered there. AddViking then creates the PlayerViking component and fills its public fields
 * piece by piece: stats, spawner, animator, axes, points on the body and particle templates.
 * AddVikingHud takes that finished component and fills in its texts, images and icon paths. The
 * clips, the points of the model and the component are tied together by names such as "Idle",
 * "hand" and "AttackSpeed", so a rename has to be made on both sides.
 */
#include "games/fishing/viking/VikingBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/render/Model.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "games/fishing/enemies/EnemySpawner.h"
#include "games/fishing/enemies/EnemyTable.h"
#include "games/fishing/upgrades/Upgrade.h"
#include "games/fishing/viking/CombatEffects.h"
#include "games/fishing/viking/PlayerViking.h"
#include "games/fishing/viking/VikingAxe.h"
#include "widgets/Widgets.h"

namespace _Fishing {
namespace {

constexpr const char* VikingPath = "fishing/tables/viking.json";
/// Three quarters towards the enemies, who come from +x, so that the viewer still sees his face.
constexpr float FacingYaw = -60.f;
// The points around the body follow from this: the head at 2, the torso and the heal bursts at 1,
// the health bar at 2.45.
constexpr float Height = 2.f;
// Shorter than the 0.4 s pause, so at normal speed a throw has ended before the next one can
// begin.
constexpr float ThrowLength = 0.36f;
/// Before 0.4 s, the shortest pause between attacks, so that no throw is cut off before its axe leaves.
constexpr float ReleaseTime = 0.22f;

// The tuning values as they stand in the viking's table. SetStats copies them into the component,
// so the game never changes this record.
struct VikingStats {
    float MaxHealth = 100.f;
    float PauseBetweenAttacks = 1.f;
    float AxeSpeed = 16.f;
    int InitialFoodCount = 20;
    double AttackDamage = 30.0;

    // The checks read the members, so they have to follow the Required calls that fill them.
    void Fields(Record& record) {
        record.Required("MaxHealth", MaxHealth).Required("PauseBetweenAttacks", PauseBetweenAttacks);
        record.Required("AxeSpeed", AxeSpeed).Required("InitialFoodCount", InitialFoodCount);
        record.Required("AttackDamage", AttackDamage);
        record.Check(MaxHealth > 0.f && AxeSpeed > 0.f && AttackDamage > 0.0,
                     "the viking needs health, speed and damage");
        // The bound comes from the throw clip: 0.36 s of movement has to fit between two attacks.
        record.Check(PauseBetweenAttacks >= PlayerViking::MinPauseBetweenAttacks, "PauseBetweenAttacks is below 0.4");
        // Zero is allowed here, unlike health, speed and damage: a run may start without food.
        record.Check(InitialFoodCount >= 0, "InitialFoodCount must not be negative");
    }
};

// Path and type have to match the registration in RegisterCombatContent, which must have run
// before the first call.
const VikingStats& Stats() {
    return Assets::Load<VikingStats>(VikingPath);
}

// One clip serves both arms. The arm swings back to -150 degrees at 0.12 s, whips forward to 70 at
// the release and returns to rest; `side` is -1 for the left arm and 1 for the right.
AnimationClip Throw(std::string name, const std::string& arm, int side) {
    AnimationClip clip(std::move(name), ThrowLength);
    clip.Turn(arm, RotationCurve{{0.f, NoRotation},
                                 {0.12f, Euler({-150.f, 0.f, 0.f})},
                                 {ReleaseTime, Euler({70.f, 0.f, 0.f})},
                                 {ThrowLength, NoRotation}});
    // The sign of `side` mirrors the twist of the body: the right throw turns to 12 and then to
    // -10 degrees, the left one to -12 and then to 10. The lean of 8 degrees is the same for both.
    clip.Turn("body", RotationCurve{{0.f, NoRotation},
                                    {0.12f, Euler({0.f, 12.f * float(side), 0.f})},
                                    {ReleaseTime, Euler({8.f, -10.f * float(side), 0.f})},
                                    {ThrowLength, NoRotation}});
    // The event sits on the same key as the forward end of the swing, so the axe leaves when the
    // arm is there, and it carries `side` to tell which hand threw. The clip's speed follows the
    // "AttackSpeed" float, so the release moves along with the swing.
    clip.EventAt(ReleaseTime, "AttackMoment", side).Then("Idle", 0.1f).SpeedBy("AttackSpeed");
    return clip;
}

// The body reaches the full angle at 0.45 s and then settles back to 95 percent of it: a fall of
// 80 degrees ends at 76. Unlike a throw, the clip names no state to follow, so it does not lead
// back to "Idle".
AnimationClip Fall(std::string name, Vec3 degrees) {
    AnimationClip clip(std::move(name), 0.6f);
    clip.Turn("body", RotationCurve{{0.f, NoRotation}, {0.45f, Euler(degrees)}, {0.6f, Euler(degrees * 0.95f)}});
    // The body sinks while it tips, and a little further as it settles.
    clip.Track("body", Animated::Y, Curve{{0.f, 0.f}, {0.45f, -0.3f}, {0.6f, -0.32f}});
    return clip;
}

// Hangs an axe model under the hand, so that it follows the swing of the arm, and gives its
// component the trail and one explosion for each kind of bonus. The three bursts differ in name
// and colors alone.
VikingAxe& AddAxe(SceneObject& hand, std::string name) {
    SceneObject& axe = Model::Instantiate("fishing/models/axe", hand);
    axe.SetName(std::move(name));
    axe.SetLocalRotation(Euler({0.f, 0.f, 90.f}));
    VikingAxe& component = axe.Add<VikingAxe>();
    // The field keeps the scene object of the trail, not the trail component.
    component.TrailEffect = CombatEffects::AddTrail(axe, Color::Hex(0xdfe6f2, 0.7f)).Object();
    component.FireExplosion = CombatEffects::Burst("FireBurst", {Color::Hex(0xff7a2f), Color::Hex(0xffc531)}, 18, 1.2f);
    component.SnowExplosion = CombatEffects::Burst("SnowBurst", {Color::Hex(0x9fd8ff), Colors::White}, 18, 1.2f);
    component.ToxicExplosion =
        CombatEffects::Burst("ToxicBurst", {Color::Hex(0x8ccf4d), Color::Hex(0xc584ff)}, 18, 1.2f);
    return component;
}

// Searches the whole model below its root, since the hands sit deep in its tree.
SceneObject& Point(SceneObject& model, std::string_view name) {
    if (SceneObject* point = CombatEffects::FindDeep(model, name))
        return *point;
    // A missing point stops the building here, with the name in the message, instead of leaving an
    // axe without a hand.
    throw std::runtime_error(fmt::format("content/fishing/models/viking.model.json: no point \"{}\"", name));
}

// Copies the table into the component. The damage goes in as a base value, apart from whatever is
// later put on top of it.
void SetStats(PlayerViking& viking) {
    const VikingStats& stats = Stats();
    viking.MaxHealth = stats.MaxHealth;
    viking.PauseBetweenAttacks = stats.PauseBetweenAttacks;
    viking.AxeSpeed = stats.AxeSpeed;
    viking.InitialFoodCount = stats.InitialFoodCount;
    viking.AttackDamage.UpdateBaseValue(stats.AttackDamage, false);
}

} // namespace

// The viking's table is handed over as a loader under the same path that Stats() asks for.
void RegisterCombatContent() {
    Assets::Register<VikingStats>(VikingPath, [] { return Content::Load<VikingStats>(VikingPath); });
    EnemyTable::Register();
    LevelConfig::Register();
    Upgrade::Register();
}

void AddVikingClips(Animator& animator) {
    AnimationClip idle("Idle", 2.f, Wrap::Loop);
    // A slow breath: the body grows by 2.5 percent within one second and shrinks back in the next.
    // The first and last keys are equal, so the loop has no jump.
    idle.Track("body", Animated::ScaleY, Curve::Smooth({{0.f, 1.f}, {1.f, 1.025f}, {2.f, 1.f}}, Wrap::Loop));
    // The throws rely on two entries of this chain: they return to "Idle" and take their speed
    // from "AttackSpeed", which starts at 1. "Die1" tips the body about x and "Die2" about z.
    animator.AddState(idle)
        .AddState(Throw("ThrowLeft", "body/arm_l", -1))
        .AddState(Throw("ThrowRight", "body/arm_r", 1))
        .AddState(Fall("Die1", {-80.f, 0.f, 0.f}))
        .AddState(Fall("Die2", {0.f, 0.f, 80.f}))
        .AddFloat("AttackSpeed", 1.f);
}

PlayerViking& AddViking(SceneObject& parent, Vec3 position, EnemySpawner& spawner) {
    SceneObject& root = parent.AddChild("Viking", position);
    PlayerViking& viking = root.Add<PlayerViking>();
    SetStats(viking);
    // The two know each other: the viking gets the spawner, and the spawner gets the viking.
    viking._enemySpawner = spawner;
    spawner.PlayerViking = viking;
    SceneObject& model = Model::Instantiate("fishing/models/viking", root);
    model.SetName("Model");
    // The turn is applied to the model and not to the root, so the head, the torso, the health bar
    // and the heal bursts, which hang from the root, keep their axes.
    model.SetLocalRotation(Euler({0.f, FacingYaw, 0.f}));
    Animator& animator = model.Add<Animator>();
    AddVikingClips(animator);
    viking._animator = animator;
    // The model has to exist by now, since its hands are looked up in it; a model without them
    // throws.
    viking.RightAxe = AddAxe(Point(model, "hand"), "RightAxe");
    viking.LeftAxe = AddAxe(Point(model, "hand_l"), "LeftAxe");
    // Plain points without a picture, at the top and at half of his height.
    viking.Head = root.AddChild("Head", Vec3(0.f, Height, 0.f));
    viking.Torso = root.AddChild("Torso", Vec3(0.f, Height * 0.5f, 0.f));
    viking._healthBar = FeedbackTemplates::AddHealthBar(
        root, {.position = {0.f, Height + 0.45f, 0.f}, .size = {1.5f, 0.3f}, .fontSize = 0.f});
    viking._getHitParticleTemplate = CombatEffects::Burst("Hit", {Color::Hex(0xff6b66), Colors::White}, 10, 0.8f);
    // Heal bursts get a parent of their own under the root, so they stay with the viking; the hit
    // burst above is left without one.
    SceneObject& burstParent = root.AddChild("HealBursts", Vec3(0.f, Height * 0.5f, 0.f));
    viking._healthBurstParticleTemplate =
        CombatEffects::Burst("HealBurst", {Color::Hex(0x6fdc6a), Colors::White}, 12, 1.f).Under(burstParent);
    return viking;
}

// Links the screen to the viking by filling the fields through which he reaches its texts and
// images. It needs a finished component but changes none of his stats.
void AddVikingHud(RectTransform& top, PlayerViking& viking) {
    const CounterParts food =
        AddCounter(top, "Food", Inside(Anchor::TopLeft, {60.f, 150.f}, {260.f, 80.f}), "fishing/art/icons/food", "0");
    viking._foodCountText = food.Value;
    // Starts 300 to the right of the food counter, which leaves a gap of 40 beside its width of
    // 260.
    const CounterParts ammo =
        AddCounter(top, "Ammo", Inside(Anchor::TopLeft, {360.f, 150.f}, {260.f, 80.f}), "fishing/art/icons/ammo", "0");
    viking._ammoCountText = ammo.Value;
    Image& ammoWarning = AddImage(ammo.Root, "AmmoWarning", Stretched(-8.f), Skin("pill"), Palette::Red);
    // The warnings are hidden by their alpha and stay active, so raising the alpha is enough to
    // show them.
    ammoWarning.SetAlpha(0.f);
    viking._ammoWarning = ammoWarning;
    Image& healthWarning = AddImage(top, "HealthWarning", Stretched(), {}, Palette::Red);
    healthWarning.SetAlpha(0.f);
    viking._healthWarning = healthWarning;
    RectTransform& bonuses = AddRow(top, "FishBonuses", Inside(Anchor::TopLeft, {60.f, 250.f}, {560.f, 90.f}), 12.f);
    viking._fishImageParent = bonuses.Object();
    const Ref<RectTransform> row = bonuses;
    // Icons made from this template start inactive, so whoever adds a bonus has to give the icon
    // its picture and switch it on.
    viking._fishImageTemplate = Template<Image>([](SceneObject& parent) -> Image& {
                                    Image& icon = AddIcon(parent, "Bonus", Sized(90.f, 90.f), {});
                                    icon.Object().SetActive(false);
                                    return icon;
                                }).Under(row);
    viking._fireFishIcon = "fishing/art/icons/fish-fire";
    viking._snowFishIcon = "fishing/art/icons/fish-snow";
    viking._toxicFishIcon = "fishing/art/icons/fish-toxic";
    // The row stays hidden until there is a bonus to show; the viking can reach it through
    // _fishImageParent.
    bonuses.Object().SetActive(false);
}

} // namespace _Fishing
