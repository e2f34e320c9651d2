/*
 * Builds everything below the ice and hands the hook the references it works with. The hook comes
 * first because the camera follows it; its rope starts at the rod on the shore and ends at the
 * hook's eye, and its catch has places on the shore to land on. Fish and items get only their
 * templates and spawn places here, for the biome and the collectible manager to use. Depths are
 * negative y values, measured from the surface at 0, and the sizes come from LakeConfig.
 */
#include "games/fishing/scenes/LakeBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "games/fishing/hook/Hook.h"
#include "games/fishing/hook/LakeCamera.h"
#include "games/fishing/hook/RopeJoint.h"
#include "games/fishing/hook/RopePoint.h"
#include "games/fishing/lake/BaseCollectible.h"
#include "games/fishing/lake/Biome.h"
#include "games/fishing/lake/CollectibleManager.h"
#include "games/fishing/lake/Fish.h"
#include "games/fishing/lake/FishSpawner.h"
#include "games/fishing/lake/LakeConfig.h"
#include "games/fishing/scenes/FishTemplates.h"
#include "games/fishing/scenes/Layers.h"
#include "games/fishing/scenes/ShoreBuilder.h"
#include "games/fishing/scenes/WaterEffects.h"
#include "games/fishing/viking/PlayerViking.h"

namespace _Fishing {
namespace {

/// The hook rests in the hole, at the surface.
constexpr Vec3 HookRest{0.f, 0.f, 0.2f};
/// Between the surface and the first row of fish.
constexpr float FirstRowDepth = 2.2f;
// Fish rows are this far apart, so it sets how densely the way down is filled.
constexpr float RowSpacing = 0.95f;

// The camera goes under the scene root and not under the lake, because the scene looks it up there
// by the name "LakeCamera".
void AddLakeCamera(SceneObject& root, Hook& hook, float shoreViewShare) {
    Camera& camera = root.AddChild("LakeCamera", {0.f, -6.6f, -16.f}).Add<Camera>();
    camera.IsOrthographic = false;
    camera.FieldOfView = 40.f;
    camera.Background = Color::Hex(0x2b58a3);
    // Viewports count from the bottom: a shore share of 0.48 leaves 0 to 0.52 for the lake, and
    // the shore's camera starts at 0.52. Both must use the same share, or the views overlap or
    // leave a gap.
    camera.Viewport = {{0.f, 0.f}, {1.f, 1.f - shoreViewShare}};
    // Only the shore's scenery is masked out; fish, hook and items have layers of their own and
    // stay visible.
    camera.CullingMask.Set(Layers::ShoreView, false);
    LakeCamera& follow = camera.Object().Add<LakeCamera>();
    follow._hook = Ref(hook);
    // Below the hook while it sinks, so that the player sees what comes; the ascent looks above it.
    follow._offsetY = -3.5f;
    // Its top edge stays just under the ice, where the shore's view ends.
    follow._camMaxY = -6.6f;
}

// Gives a point its body, joint and line on one object. Both ends of the rope and the template for
// the points between them are made here, so all of them have the same set of components.
RopePoint& MakeRopePoint(SceneObject& object) {
    RopePoint& point = object.Add<RopePoint>();
    point.Body = Ref(object.Add<Body3D>());
    point.Joint = Ref(object.Add<RopeJoint>());
    LineRenderer& line = object.Add<LineRenderer>();
    line.Width = 0.05f;
    line.SetColor(Color::Hex(0xf3ddb0));
    point.Line = Ref(line);
    return point;
}

/// The rope's width is a share of this.
constexpr float RopeWidth = 0.06f;

Gradient RopeColors() {
    return {{0.f, Color::Hex(0xfff4d6)}, {1.f, Color::Hex(0xcfe8ff)}};
}

// Expects a finished shore, since the rope's start, the landing spots, the splash and the two
// shore animators are taken from it.
Hook& AddHook(SceneObject& root, ShoreParts& shore, PlayerViking& viking) {
    const HookStats& stats = LakeConfig::Get().Hook;
    SceneObject& object = root.AddChild("Hook", HookRest);
    object.SetLayer(Layers::Hook);
    Hook& hook = object.Add<Hook>();
    SceneObject& model = Model::Instantiate("fishing/models/hook", object);
    model.SetLocalScale(0.8f);
    auto& trigger = object.Add<SphereCollider>(0.45f);
    trigger.IsTrigger = true;
    hook._collider = Ref<Collider>(trigger);
    // A caught fish can hang here and move with the hook, slightly below its centre.
    hook.FishParent = Ref<Transform>(object.AddChild("FishParent", {0.f, -0.35f, 0.f}));
    // A sibling of the hook, not a child: it starts at the same place but does not move along when
    // the hook moves.
    hook._hookTarget = Ref<Transform>(root.AddChild("HookTarget", HookRest));
    hook._playerViking = Ref(viking);
    hook._fishLayer = {Layers::Fish};
    // Also outside the hook, so that fish kept here stay put when it sinks again.
    hook._collectedFishParent = Ref<Transform>(root.AddChild("CollectedFish"));
    hook._fishingHole = Ref<Transform>(shore.FishingHole);
    hook._fishTargetsOnGround = shore.LandingSpots;
    hook._fisherAnimator = Ref(shore.FisherAnimator);
    hook._rodAnimator = Ref(shore.RodAnimator);
    hook._bubbleParticle = WaterEffects::Bubbles();
    ParticleSystem& splash = WaterEffects::AddSplash(shore.FishingHole);
    // The splash belongs to the hole, which is seen from the shore, so the lake's camera must not
    // draw it.
    Layers::SetLayerOfTree(splash.Object(), Layers::ShoreView);
    hook._splashParticle = Ref(splash);
    hook._ropeColorGradient = RopeColors();
    // The configuration gives the starting values; from here on the hook holds its own.
    hook.MaxDepth.emplace(stats.MaxDepth);
    hook.SideSpeed.emplace(stats.SideSpeed);
    hook.SideSpeedPerkBonus.emplace(stats.SideSpeedPerkBonus);
    hook.UpSpeedPerkBonus.emplace(stats.UpSpeedPerkBonus);
    hook.Capacity.emplace(stats.Capacity);

    hook._ropePointParent = Ref<Transform>(root.AddChild("Rope"));
    hook._ropePointTemplate = Template<RopePoint>(
        [](SceneObject& parent) -> RopePoint& { return MakeRopePoint(parent.AddChild("RopePoint")); });
    // Hangs on the rod's tip, so the rope's start follows each bend of the rod.
    hook._baseRopePoint = Ref(MakeRopePoint(shore.RodTip.AddChild("RopeBase")));
    SceneObject* eye = model.Find("hook/eye");
    // A model without an eye still gets a rope, which then ends at the hook's origin.
    hook._hookRopePoint = Ref(MakeRopePoint((eye ? *eye : object).AddChild("RopeEnd")));

    SceneObject& line = Model::Instantiate("fishing/models/depth_line", root, {0.f, -stats.MaxDepth, 0.6f});
    line.SetName("MaxDepthLine");
    Layers::SetLayerOfTree(line, Layers::LakeView);
    hook._maxDepthLine = Ref<Transform>(line);
    return hook;
}

// Common fish go in as bare templates, rare ones paired with their spawn chance. The spawners are
// listed from the shallowest to the deepest.
void AddBiome(SceneObject& root, const LakeConfig& config) {
    SceneObject& object = root.AddChild("Biome");
    Biome& biome = object.Add<Biome>();
    for (const FishKind& kind : config.Fish)
        biome.FishTemplates.push_back(FishTemplate(kind));
    for (const FishKind& kind : config.RareFish)
        biome.RareFishSpawnMap.push_back({FishTemplate(kind), kind.SpawnChance});
    SceneObject& places = root.AddChild("FishSpawners");
    // FishRows counts pairs, one spawner from each side: 5 rows give 10 spawners.
    const int count = config.FishRows * 2;
    for (int i = 0; i < count; ++i) {
        // Rows alternate sides, each fish swimming across the hook's way and back.
        const bool fromLeft = i % 2 == 0;
        // Spawner 0 is at the left at depth 2.2; spawner 3 is at the right at 2.2 + 3 * 0.95 =
        // 5.05. The z of 0.2 is that of the resting hook, so the fish cross its path.
        const Vec3 at{fromLeft ? -2.1f : 2.1f, -FirstRowDepth - RowSpacing * float(i), 0.2f};
        FishSpawner& spawner = places.AddChild(fmt::format("FishSpawner{}", i), at).Add<FishSpawner>();
        spawner.Direction = fromLeft ? FishDirection::Right : FishDirection::Left;
        biome.FishSpawners.push_back(Ref(spawner));
    }
}

void AddLakeItems(SceneObject& root, const LakeConfig& config, float maxDepth) {
    CollectibleManager& items = root.AddChild("CollectibleManager").Add<CollectibleManager>();
    items._collectibleTemplates = LakeItemTemplates(config.Items);
    items._collectibleCount = {config.Items.Min, config.Items.Max};
    SceneObject& spawns = root.AddChild("ItemSpawns");
    // x is a position across the lake, y a share of the maximum depth. The shares stay below 1,
    // which keeps the items above the depth line.
    const std::initializer_list<Vec2> places{{-1.4f, 0.2f},  {1.2f, 0.3f},  {0.f, 0.45f},
                                             {-0.6f, 0.62f}, {1.6f, 0.75f}, {-1.8f, 0.88f}};
    int i = 0;
    for (const Vec2 place : places) {
        // At a maximum depth of 10 the second place, {1.2, 0.3}, becomes {1.2, -3, 0}.
        SceneObject& spawn = spawns.AddChild(fmt::format("ItemSpawn{}", i++), {place.x, -place.y * maxDepth, 0.f});
        items._collectibleSpawns.push_back(Ref<Transform>(spawn));
    }
}

} // namespace

Hook& AddLake(SceneObject& root, ShoreParts& shore, PlayerViking& viking, float shoreViewShare) {
    const LakeConfig& config = LakeConfig::Get();
    SceneObject& lake = root.AddChild("Lake");
    // The water is for the lake's camera alone; the objects added to the lake afterwards are not
    // touched by this call.
    Layers::SetLayerOfTree(Model::Instantiate("fishing/models/lake", lake), Layers::LakeView);
    Hook& hook = AddHook(lake, shore, viking);
    AddLakeCamera(root, hook, shoreViewShare);
    AddBiome(lake, config);
    AddLakeItems(lake, config, config.Hook.MaxDepth);
    return hook;
}

} // namespace _Fishing
