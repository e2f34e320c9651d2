#include "games/sandbox/scenes/YardScene.h"

#include "engine/physics/Body3D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WalkableArea.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Shapes.h"
#include "framework/characters/AllegianceModule.h"
#include "framework/characters/CharacterMain.h"
#include "framework/characters/HealthModule.h"
#include "framework/characters/HungerModule.h"
#include "framework/characters/MovementModule.h"
#include "framework/resources/DestructableObjectVisualizer.h"
#include "framework/resources/ResourceReplenisher.h"
#include "framework/resources/ResourceSystem.h"
#include "framework/resources/UIInventoryVisualizer.h"
#include "framework/resources/WorldInventoryConstructionVisualizer.h"
#include "framework/resources/WorldInventoryGridCapacityVisualizer.h"
#include "framework/resources/WorldInventoryGridVisualizer.h"
#include "games/sandbox/Namespaces.h"
#include "games/sandbox/yard/YardContent.h"
#include "games/sandbox/yard/YardWalker.h"
#include "widgets/Widgets.h"

namespace Yard {
namespace {

constexpr const char* Models = "sandbox/models/";
constexpr Vec2 YardSize{7.f, 15.f};
constexpr Vec3 YardCentre{0.f, 0.f, 4.f};
constexpr int TreeWood = 5;

std::string ModelPath(std::string_view name) {
    return std::string(Models) + std::string(name);
}

SharedMesh BoxMesh(Vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    Shapes::Box(*mesh, {}, size);
    mesh->Finish();
    return mesh;
}

void AddCameraAndLight(SceneObject& root) {
    Camera& camera = root.AddChild("Main Camera", {0.f, 12.5f, -5.8f}).Add<Camera>();
    camera.Object().SetRotation(Quat(glm::radians(Vec3(52.f, 0.f, 0.f))));
    camera.IsOrthographic = false;
    camera.FieldOfView = 50.f;
    camera.Background = Color::Hex(0x8fd3ff);
    SceneObject& light = root.AddChild("Light");
    light.SetRotation(Quat(glm::radians(Vec3(55.f, -30.f, 0.f))));
    light.Add<DirectionalLight>().Ambient = Color::Hex(0x9aa6c8);
}

void AddGround(SceneObject& root) {
    SceneObject& ground = root.AddChild("Ground", YardCentre);
    ground.AddChild("Grass", {0.f, -0.5f, 0.f}).Add<MeshRenderer>(BoxMesh({40.f, 1.f, 40.f}), Color::Hex(0x56b04a));
    ground.AddChild("Yard", {0.f, -0.48f, 0.f})
        .Add<MeshRenderer>(BoxMesh({YardSize.x + 0.6f, 1.f, YardSize.y + 0.6f}), Color::Hex(0x7ed957));
    ground.Add<WalkableArea>(YardSize);
    const std::array fence{Vec3(-3.9f, 0.f, -3.9f), Vec3(3.9f, 0.f, -3.9f), Vec3(-3.9f, 0.f, 11.9f),
                           Vec3(3.9f, 0.f, 11.9f)};
    for (const Vec3 post : fence)
        root.AddChild("Post", post).Add<MeshRenderer>(BoxMesh({0.25f, 1.2f, 0.25f}), Color::Hex(0x8a5a35));
}

Ref<Transform> AddMarker(SceneObject& root) {
    auto ring = std::make_shared<Mesh>();
    Shapes::RoundedBox(*ring, {}, {0.7f, 0.04f, 0.7f}, 0.3f, 4);
    ring->Finish();
    SceneObject& marker = root.AddChild("Marker");
    marker.Add<MeshRenderer>(ring, Color::Hex(0xffc531, 0.6f));
    marker.SetActive(false);
    return Ref<Transform>(&marker);
}

InventoryModule& AddInventory(SceneObject& object, std::string name, int capacity, std::vector<std::string> tags) {
    InventoryModule& inventory = object.Add<InventoryModule>();
    inventory.data.InventoryName = std::move(name);
    inventory.data.StoreState = !inventory.data.InventoryName.empty();
    inventory.data.AllowedResourceRefs = {ResourceConfigRef(std::string(YardContent::Wood)),
                                          ResourceConfigRef(std::string(YardContent::Stone))};
    inventory.data.GlobalCapacity._formula = std::to_string(capacity);
    inventory.data.DynamicVisualizerTags = std::move(tags);
    return inventory;
}

/// The hero and the stack that it carries on its back.
YardWalker& AddHero(SceneObject& root) {
    SceneObject& hero = Model::Instantiate(ModelPath("character@player"), root, {0.f, 0.f, 0.f});
    hero.SetName("Hero");
    hero.Add<BlobShadow>().Size = {0.9f, 0.75f};
    hero.Add<Body3D>();
    hero.Add<AllegianceModule>();
    hero.Add<HealthModule>().data.MaxHP = LevelStat({{0, 50.0}});
    hero.Add<MovementModule>().data.Speed = LevelStat({{0, 3.5}});
    hero.Add<HungerModule>();
    hero.Add<CharacterMain>().CharacterID = "YardHero";
    NavMeshAgent& agent = hero.Add<NavMeshAgent>();
    agent.Speed = 3.5f;

    InventoryModule& bag =
        AddInventory(hero.AddChild("Bag"), "YardHeroBag", 10, {std::string(YardContent::HeroBagTag)});
    auto& stack = bag.Object().Add<WorldInventoryGridVisualizer>();
    stack.Inventories = {Ref(bag)};
    stack._gridSize = {1, 1};
    stack._gridElementSize = {0.5f, 0.26f, 0.3f};
    stack._gridElementPivot = {0.f, 0.f, 0.f};
    stack._gridElementRotation = {0.f, 90.f, 0.f};
    stack._stackParent = Ref<Transform>(hero.Find("body/pack/back"));

    YardWalker& walker = root.AddChild("Walker").Add<YardWalker>();
    walker._agent = agent;
    walker._marker = AddMarker(root);
    return walker;
}

void MakeTappable(SceneObject& thing, YardWalker& walker, Vec3 standOffset, float radius) {
    thing.Add<SphereCollider>(radius).Center = Up * radius;
    YardTarget& target = thing.Add<YardTarget>();
    target._walker = walker;
    target._standPoint = Ref<Transform>(&thing.AddChild("StandPoint", standOffset));
}

/// A tree of five wood, one crown part a unit, which grows back some seconds after it is bare.
void AddTree(SceneObject& root, YardWalker& walker, std::string name, Vec3 place) {
    SceneObject& tree = Model::Instantiate(ModelPath("tree"), root, place);
    tree.SetName(name);
    tree.Add<BlobShadow>().Size = {1.4f, 1.2f};
    InventoryModule& wood = AddInventory(tree, "", TreeWood, {});
    wood.data.AllResources = {InventoryEntry(ResourceSystem::ResourceSystem::GetConfig("Wood"), TreeWood)};
    auto& view = tree.Add<DestructableObjectVisualizer>();
    view.Inventories = {Ref(wood)};
    for (int i = 0; i < TreeWood; ++i)
        view._resourceSlots.emplace_back(tree.Find(fmt::format("trunk/crown/part{}", i)));
    view.shakeRoot = Ref<Transform>(tree.Find("trunk/crown"));
    ResourceReplenisher& regrowth = tree.Add<ResourceReplenisher>();
    regrowth.inventory = wood;
    regrowth.reloadDuration = 8;
    regrowth.replenishEntries = {InventoryEntry(ResourceSystem::ResourceSystem::GetConfig("Wood"), TreeWood)};
    MakeTappable(tree, walker, {0.f, 0.f, -1.f}, 0.9f);
}

void AddChest(SceneObject& root, YardWalker& walker) {
    SceneObject& chest = Model::Instantiate(ModelPath("chest"), root, {-2.4f, 0.f, 9.5f});
    chest.SetName("Chest");
    chest.Add<BlobShadow>().Size = {1.4f, 1.f};
    InventoryModule& inventory = AddInventory(chest, "YardChest", 60, {std::string(YardContent::ChestTag)});
    SceneObject& pile = root.AddChild("ChestPile", {-0.9f, 0.f, 9.5f});
    auto& view = pile.Add<WorldInventoryGridCapacityVisualizer>();
    view.Inventories = {Ref(inventory)};
    view._gridSize = {2, 3};
    view._gridElementSize = {0.55f, 0.26f, 0.3f};
    view._capacityBeforeHidden = 30.f;
    MakeTappable(chest, walker, {0.f, 0.f, -1.f}, 0.7f);
}

void AddBuildSite(SceneObject& root, YardWalker& walker) {
    SceneObject& site = Model::Instantiate(ModelPath("site"), root, {2.4f, 0.f, 9.5f});
    site.SetName("BuildSite");
    InventoryModule& inventory = AddInventory(site, "YardBuildSite", 20, {});
    auto& view = site.Add<WorldInventoryConstructionVisualizer>();
    view.Inventories = {Ref(inventory)};
    view.maxScatterRadius = 0.6f;
    MakeTappable(site, walker, {0.f, 0.f, -1.2f}, 0.8f);
}

void AddBagRow(SceneObject& root) {
    RectTransform& canvas = AddScreen(root, "Canvas", 10);
    const CounterParts row = AddCounter(canvas, "HeroBag", Inside(Anchor::TopLeft, {24.f, 24.f}, {260.f, 64.f}),
                                        Sprite("sandbox/art/wood"), Caption("0/10"));
    auto& view = row.Root.Add<UIInventoryVisualizer>();
    view.DynamicVisualizerTags = {std::string(YardContent::HeroBagTag)};
    view.VisualizeWithCapacity = true;
    ResourceUIEntry& wood = view.allResourceUIEntries.emplace_back();
    wood.TextObject = row.Value;
    wood.ConfigRef = ResourceConfigRef(std::string(YardContent::Wood));
}

} // namespace

void BuildYardScene(SceneObject& root) {
    AddCameraAndLight(root);
    AddGround(root);
    YardWalker& walker = AddHero(root);
    AddTree(root, walker, "TreeLeft", {-2.7f, 0.f, 3.5f});
    AddTree(root, walker, "TreeRight", {2.7f, 0.f, 5.f});
    AddTree(root, walker, "TreeBack", {0.5f, 0.f, 7.f});
    AddChest(root, walker);
    AddBuildSite(root, walker);
    AddBagRow(root);
}

} // namespace Yard
