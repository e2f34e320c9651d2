/*
 * Builds the sandbox yard in code: camera, ground, hero, resources, foes and HUD. Each step hangs
 * its objects under the root and wires their components, and YardParts carries the few pieces that
 * later steps need. Wood and stone go from the trees, the rock and the sack into the hero's bag
 * and pouch, and from there into the chest and the build site, through interactables that ask for
 * one shared work token. The hero has to exist before the things that refer to its walker or
 * health, and the camp before the HUD.
 */
#include "games/sandbox/scenes/YardScene.h"

#include "engine/physics/Collider.h"
#include "engine/physics/WalkableArea.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Shapes.h"
#include "framework/characters/AttackModule.h"
#include "framework/characters/CharacterMain.h"
#include "framework/characters/HealthModule.h"
#include "framework/characters/ItemInventoryModule.h"
#include "framework/characters/PickableEquipableItem.h"
#include "framework/characters/PickableEquipableItemSpawner.h"
#include "framework/interaction/ColliderInteractor.h"
#include "framework/interaction/InteractableInventory.h"
#include "framework/resources/DestructableObjectVisualizer.h"
#include "framework/resources/GroundResourceContainer.h"
#include "framework/resources/ResourceReplenisher.h"
#include "framework/resources/ResourceSystem.h"
#include "framework/resources/UIInventoryVisualizer.h"
#include "framework/resources/WorldInventoryConstructionVisualizer.h"
#include "framework/resources/WorldInventoryGridCapacityVisualizer.h"
#include "framework/resources/WorldInventoryGridVisualizer.h"
#include "framework/resources/WorldInventoryHiddenVisualizer.h"
#include "framework/resources/WorldInventoryScatterVisualizer.h"
#include "games/sandbox/Namespaces.h"
#include "games/sandbox/yard/YardCharacters.h"
#include "games/sandbox/yard/YardContent.h"
#include "games/sandbox/yard/YardFighter.h"
#include "games/sandbox/yard/YardFoeSpawner.h"
#include "games/sandbox/yard/YardHud.h"
#include "games/sandbox/yard/YardInteractions.h"
#include "games/sandbox/yard/YardItems.h"
#include "games/sandbox/yard/YardScatterFeed.h"
#include "games/sandbox/yard/YardWalker.h"
#include "widgets/Widgets.h"

namespace Yard {
namespace {

using namespace Drune::InteractionSystem;

constexpr const char* Models = "sandbox/models/";
constexpr Vec2 YardSize{7.f, 18.f};
constexpr Vec3 YardCentre{0.f, 0.f, 2.5f};
// Also the number of crown parts AddTree looks up, part0 to part4, so a change here needs a tree
// model with as many parts.
constexpr int TreeWood = 5;
constexpr int RockStone = 4;
// Two bare trees fill the bag (2 x 5 wood). The pouch below holds one rock's four stones and two
// of the next load.
constexpr int BagCapacity = 10;
constexpr int PouchCapacity = 6;
/// The layer of the sources whose units a scatter view throws onto the ground.
constexpr int ScatterSourceLayer = 9;

/// What the scene's parts need of each other.
struct YardParts {
    // These pointers stay null until AddHero sets the walker, health, interactor and pass, and
    // AddCamp sets the camp. The struct lives only while the scene is built, so whatever runs
    // later must take its own Ref or shared pointer from it.
    YardWalker* Walker = nullptr;
    Drune::HealthModule* HeroHealth = nullptr;
    ColliderInteractor* Interactor = nullptr;
    std::shared_ptr<InteractionAuthorization> Pass;
    YardFoeSpawner* Camp = nullptr;
};

std::string ModelPath(std::string_view name) {
    return std::string(Models) + std::string(name);
}

const ResourceConfig& Wood() {
    return ResourceSystem::ResourceSystem::GetConfig("Wood");
}

const ResourceConfig& Stone() {
    return ResourceSystem::ResourceSystem::GetConfig("Stone");
}

// Makes a new mesh on each call, so two objects of the same size do not share one. Finish comes
// after the shape has been added.
SharedMesh BoxMesh(Vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    Shapes::Box(*mesh, {}, size);
    mesh->Finish();
    return mesh;
}

void AddCameraAndLight(SceneObject& root) {
    Camera& camera = root.AddChild("Main Camera", {0.f, 14.f, -8.6f}).Add<Camera>();
    camera.Object().SetRotation(Quat(glm::radians(Vec3(54.f, 0.f, 0.f))));
    camera.IsOrthographic = false;
    camera.FieldOfView = 50.f;
    camera.Background = Color::Hex(0x8fd3ff);
    SceneObject& light = root.AddChild("Light");
    light.SetRotation(Quat(glm::radians(Vec3(55.f, -30.f, 0.f))));
    light.Add<DirectionalLight>().Ambient = Color::Hex(0x9aa6c8);
}

void AddGround(SceneObject& root) {
    SceneObject& ground = root.AddChild("Ground", YardCentre);
    ground.AddChild("Grass", {0.f, -0.5f, 0.f}).Add<MeshRenderer>(BoxMesh({40.f, 1.f, 44.f}), Color::Hex(0x56b04a));
    // This slab is as thick as the grass but sits 0.02 higher, so its top shows instead of
    // flickering against the grass. It reaches 0.3 past the walkable area on each side.
    ground.AddChild("Yard", {0.f, -0.48f, 0.f})
        .Add<MeshRenderer>(BoxMesh({YardSize.x + 0.6f, 1.f, YardSize.y + 0.6f}), Color::Hex(0x7ed957));
    ground.Add<WalkableArea>(YardSize);
    // The posts stand 0.4 outside the walkable area: x is 3.9 for a width of 7, and z runs from
    // 2.5 - 9 - 0.4 = -6.9 to 11.9. The centre's x is taken as zero here, so moving the yard
    // sideways would leave the posts behind.
    const float x = YardSize.x / 2.f + 0.4f;
    const float south = YardCentre.z - YardSize.y / 2.f - 0.4f;
    const float north = YardCentre.z + YardSize.y / 2.f + 0.4f;
    for (const Vec3 post : {Vec3(-x, 0.f, south), Vec3(x, 0.f, south), Vec3(-x, 0.f, north), Vec3(x, 0.f, north)})
        root.AddChild("Post", post).Add<MeshRenderer>(BoxMesh({0.25f, 1.2f, 0.25f}), Color::Hex(0x8a5a35));
}

Ref<Transform> AddMarker(SceneObject& root) {
    auto ring = std::make_shared<Mesh>();
    Shapes::RoundedBox(*ring, {}, {0.7f, 0.04f, 0.7f}, 0.3f, 4);
    ring->Finish();
    SceneObject& marker = root.AddChild("Marker");
    marker.Add<MeshRenderer>(ring, Color::Hex(0xffc531, 0.6f));
    // Starts hidden; AddHero hands it to the walker, which is the only holder of a reference to it
    // here.
    marker.SetActive(false);
    return Ref<Transform>(&marker);
}

InventoryModule& AddInventory(SceneObject& object, std::string name, int capacity,
                              std::vector<std::string_view> resources, std::vector<std::string> tags = {}) {
    InventoryModule& inventory = object.Add<InventoryModule>();
    inventory.data.InventoryName = std::move(name);
    // Having a name is what turns StoreState on, so naming an inventory changes more than its
    // label. Two inventories should not be given the same name.
    inventory.data.StoreState = !inventory.data.InventoryName.empty();
    for (std::string_view resource : resources)
        inventory.data.AllowedResourceRefs.emplace_back(std::string(resource));
    // The capacity is held as a formula, so the number goes in as text: 10 becomes "10".
    inventory.data.GlobalCapacity._formula = std::to_string(capacity);
    inventory.data.DynamicVisualizerTags = std::move(tags);
    return inventory;
}

/// The hero carries wood on its back and stones in a pouch, which takes them in from the ground around it.
void AddHeroInventories(SceneObject& hero) {
    InventoryModule& bag = AddInventory(hero.AddChild("Bag"), "YardHeroBag", BagCapacity, {YardContent::Wood},
                                        {std::string(YardContent::HeroBagTag)});
    // The wood is stacked in a single column, one cell to a layer, and hangs from the pack's back
    // node. That path must match the hero model's node names.
    auto& stack = bag.Object().Add<WorldInventoryGridVisualizer>();
    stack.Inventories = {Ref(bag)};
    stack._gridSize = {1, 1};
    stack._gridElementSize = {0.5f, 0.26f, 0.3f};
    stack._gridElementRotation = {0.f, 90.f, 0.f};
    stack._stackParent = Ref<Transform>(hero.Find("Look/body/pack/back"));

    InventoryModule& pouch = AddInventory(hero.AddChild("Pouch", Up * 0.8f), "YardHeroPouch", PouchCapacity,
                                          {YardContent::Stone}, {std::string(YardContent::HeroPouchTag)});
    auto& scatter = pouch.Object().Add<WorldInventoryScatterVisualizer>();
    scatter.Inventories = {Ref(pouch)};
    // Must be the layer AddRock puts the rock on; with another layer here the pouch's view would
    // not count the rock among its sources.
    scatter._scatterLayer = LayerSet{ScatterSourceLayer};
    scatter._scatterRadius = 1.1f;
}

void AddHero(SceneObject& root, YardParts& parts) {
    const CharacterTraits traits{
        .Name = "Hero", .Team = "player", .TeamID = 0, .CharacterID = "YardHero", .Woodcutter = true, .Armoured = true};
    // One shared pass: the interactor carries it as its token and AddHud gives the same object to
    // the work button. A second copy would leave the button working on a pass the hero does not
    // use.
    parts.Pass =
        std::make_shared<InteractionAuthorization>(InteractionTokenRef(std::string(YardInteractions::WorkToken)));
    const YardCharacter hero = AddCharacter(root, traits, {0.f, 0.f, 0.f}, [&](SceneObject& object) {
        NavMeshAgent& agent = object.Add<NavMeshAgent>();
        agent.Speed = float(traits.Speed);
        // The callback relies on AddCharacter having added the fighter already; the pointer is
        // dereferenced at once.
        YardFighter& fighter = *object.Get<YardFighter>();
        fighter._agent = agent;
        fighter._recovery = 2.f;
        // The reach of the interactor: what stands beside the hero.
        auto& reach = object.Add<SphereCollider>(0.5f);
        reach.IsTrigger = true;
        // With radius 0.5 and its centre 0.5 up, the sphere just touches the ground and reaches to
        // a height of 1.
        reach.Center = Up * 0.5f;
        parts.Interactor = &object.Add<ColliderInteractor>();
        // The hero can take part only in the kinds of interaction listed here, so a new kind of
        // interactable in the yard needs its config added too.
        parts.Interactor->AvailableInteractionsRefs = {InteractionConfigRef(std::string(YardInteractions::Deposit)),
                                                       InteractionConfigRef(std::string(YardInteractions::Withdraw)),
                                                       InteractionConfigRef(std::string(YardInteractions::Harvest))};
        parts.Interactor->AuthorizationTokens = {parts.Pass};
        AddHeroInventories(object);
    });
    hero.Root.SetRotation(Quat(glm::radians(Vec3(0.f, 180.f, 0.f))));
    hero.Root.Add<Drune::EquipableItemPicker>().pickTo = hero.Items;
    parts.HeroHealth = &hero.Health;

    YardWalker& walker = root.AddChild("Walker").Add<YardWalker>();
    // The walker sits on an object of its own and steers the hero through this agent, which the
    // callback above has added.
    walker._agent = *hero.Root.Get<NavMeshAgent>();
    walker._fighter = hero.Fighter;
    walker._marker = AddMarker(root);
    parts.Walker = &walker;
}

YardTarget& MakeTappable(SceneObject& thing, YardWalker& walker, Vec3 standOffset, float radius) {
    // Lifting the sphere by its own radius rests it on the ground. The stand point is a child, so
    // its offset counts from the thing: for the tree at z 3.5 an offset of -1 gives 2.5. Keep it
    // near enough for the hero's reach to overlap the sphere. The rock is the tightest case: the
    // centres are about 1.12 apart and the radii add up to 0.7 + 0.5 = 1.2.
    thing.Add<SphereCollider>(radius).Center = Up * radius;
    YardTarget& target = thing.Add<YardTarget>();
    target._walker = walker;
    target._standPoint = Ref<Transform>(&thing.AddChild("StandPoint", standOffset));
    return target;
}

/// Logs who begins and ends working at an interactable, for whoever watches the yard.
void Announce(BaseInteractable& interactable, std::string_view verb) {
    // Copied into a string because the handlers outlive this call, while the view only borrows its
    // text.
    const std::string what(verb);
    const Ref<BaseInteractable> self(interactable);
    interactable.onInteractionStart.Subscribe(
        &interactable, [self, what](BaseInteractor& who, InteractionConfig*, BTData&) {
            if (self)
                Log::Info("[Yard] {} starts {} {}", who.Object().Name(), what, self->Object().Name());
        });
    interactable.onInteractionStop.Subscribe(
        &interactable, [self, what](BaseInteractor& who, InteractionConfig*, BTData&) {
            if (self)
                Log::Info("[Yard] {} stops {} {}", who.Object().Name(), what, self->Object().Name());
        });
}

// Sets up what harvesting, depositing and withdrawing have in common. The token is the one the
// hero's pass is made from, so an interactor without it is not authorized here. ProviderInventory
// is the thing's own inventory in each case, also for a deposit, where it is the side that gets
// filled. The caller still has to set the Interaction tree.
template <class T>
T& AddInteractable(SceneObject& object, std::string_view kind, InventoryModule& inventory,
                   std::vector<std::string_view> resources) {
    T& interactable = object.Add<T>();
    interactable.CompatibleInteractionRef = InteractionConfigRef(std::string(kind));
    interactable.AuthorizedTokenRefs = {InteractionTokenRef(std::string(YardInteractions::WorkToken))};
    interactable.ProviderInventory = inventory;
    for (std::string_view resource : resources)
        interactable.ResourceRefs.emplace_back(std::string(resource));
    interactable.InteractionDuration = 1.f;
    return interactable;
}

Harvestable& AddHarvestable(SceneObject& object, InventoryModule& inventory, std::string_view resource, int step,
                            std::string tool) {
    auto& harvestable = AddInteractable<Harvestable>(object, YardInteractions::Harvest, inventory, {resource});
    harvestable.Interaction = YardInteractions::HarvestTree();
    // The step need not divide the stock: a tree of five at two a step has three left after one
    // stroke and one after the second.
    harvestable.ProvidedAmountInEachStep = step;
    harvestable.RequiredToolType = std::move(tool);
    Announce(harvestable, "harvesting");
    return harvestable;
}

void AddRegrowth(SceneObject& object, InventoryModule& inventory, const ResourceConfig& resource, int amount,
                 int seconds) {
    ResourceReplenisher& regrowth = object.Add<ResourceReplenisher>();
    regrowth.inventory = inventory;
    regrowth.reloadDuration = seconds;
    // Both callers pass the full stock as the amount, so one replenishment brings a bare tree back
    // to five wood and a bare rock to four stones.
    regrowth.replenishEntries = {InventoryEntry(resource, amount)};
}

/// A tree of five wood, one crown part a unit, cut with an axe two at a stroke; it grows back some seconds after it is
/// bare.
void AddTree(SceneObject& root, YardWalker& walker, std::string name, Vec3 place) {
    SceneObject& tree = Model::Instantiate(ModelPath("tree"), root, place);
    tree.SetName(name);
    tree.Add<BlobShadow>().Size = {1.4f, 1.2f};
    InventoryModule& wood = AddInventory(tree, "", TreeWood, {YardContent::Wood});
    // The starting stock equals the capacity given just above, so the tree begins full.
    wood.data.AllResources = {InventoryEntry(Wood(), TreeWood)};
    auto& view = tree.Add<DestructableObjectVisualizer>();
    view.Inventories = {Ref(wood)};
    // One slot to each unit of wood, in the order of the part numbers; the names are paths inside
    // the tree model.
    for (int i = 0; i < TreeWood; ++i)
        view._resourceSlots.emplace_back(tree.Find(fmt::format("trunk/crown/part{}", i)));
    view.shakeRoot = Ref<Transform>(tree.Find("trunk/crown"));
    AddRegrowth(tree, wood, Wood(), TreeWood, 8);
    AddHarvestable(tree, wood, YardContent::Wood, 2, "Axe");
    MakeTappable(tree, walker, {0.f, 0.f, -1.f}, 0.9f);
}

/// A rock broken by hand a stone at a stroke. No view shows it: its stones land around the hero and roll in.
void AddRock(SceneObject& root, YardWalker& walker) {
    SceneObject& rock = Model::Instantiate(ModelPath("rock"), root, {-2.3f, 0.f, -2.6f});
    rock.SetName("Rock");
    // Marks the rock as a source for the pouch's scatter view, which looks for this layer.
    rock.SetLayer(ScatterSourceLayer);
    rock.Add<BlobShadow>().Size = {1.5f, 1.2f};
    InventoryModule& stones = AddInventory(rock, "", RockStone, {YardContent::Stone});
    stones.data.AllResources = {InventoryEntry(Stone(), RockStone)};
    AddRegrowth(rock, stones, Stone(), RockStone, 10);
    AddHarvestable(rock, stones, YardContent::Stone, 1, "");
    rock.Add<YardScatterFeed>()._source = stones;
    MakeTappable(rock, walker, {1.1f, 0.f, 0.f}, 0.7f);
}

DepositInventory& AddDeposit(SceneObject& object, InventoryModule& inventory, std::vector<std::string_view> resources) {
    auto& deposit = AddInteractable<DepositInventory>(object, YardInteractions::Deposit, inventory, resources);
    deposit.Interaction = YardInteractions::TransferTree();
    // The hero's bag and pouch sit on child objects, and these tags name them to the deposit. The
    // resource list still narrows what is taken: the build site lists wood alone, though the pouch
    // of stones is tagged here as well.
    deposit.AdditionalInteractorInventoryTags = {std::string(YardContent::HeroBagTag),
                                                 std::string(YardContent::HeroPouchTag)};
    Announce(deposit, "filling");
    return deposit;
}

void AddChest(SceneObject& root, YardWalker& walker) {
    SceneObject& chest = Model::Instantiate(ModelPath("chest"), root, {-2.4f, 0.f, 9.8f});
    chest.SetName("Chest");
    chest.Add<BlobShadow>().Size = {1.4f, 1.f};
    InventoryModule& inventory = AddInventory(chest, "YardChest", 60, {YardContent::Wood, YardContent::Stone},
                                              {std::string(YardContent::ChestTag)});
    // The pile is an object of its own, 1.5 to the right of the chest, so the stacked goods stand
    // beside the model and not inside it. It shows the chest's inventory and holds nothing itself.
    SceneObject& pile = root.AddChild("ChestPile", {-0.9f, 0.f, 9.8f});
    auto& view = pile.Add<WorldInventoryGridCapacityVisualizer>();
    view.Inventories = {Ref(inventory)};
    view._gridSize = {2, 3};
    view._gridElementSize = {0.55f, 0.26f, 0.3f};
    view._capacityBeforeHidden = 30.f;
    AddDeposit(chest, inventory, {YardContent::Wood, YardContent::Stone});
    MakeTappable(chest, walker, {0.f, 0.f, -1.f}, 0.7f);
}

void AddBuildSite(SceneObject& root, YardWalker& walker) {
    SceneObject& site = Model::Instantiate(ModelPath("site"), root, {2.4f, 0.f, 9.8f});
    site.SetName("BuildSite");
    // Twenty wood is two full bags, or the yield of four bare trees, so the three trees have to
    // grow back before the site can be filled from them alone.
    InventoryModule& inventory = AddInventory(site, "YardBuildSite", 20, {YardContent::Wood});
    auto& view = site.Add<WorldInventoryConstructionVisualizer>();
    view.Inventories = {Ref(inventory)};
    view.maxScatterRadius = 0.6f;
    AddDeposit(site, inventory, {YardContent::Wood});
    MakeTappable(site, walker, {0.f, 0.f, -1.1f}, 0.8f);
}

/// A sack of wood left on the ground: the first unit taken out of it takes the sack away.
void AddSack(SceneObject& root, YardWalker& walker) {
    SceneObject& sack = Model::Instantiate(ModelPath("sack"), root, {-0.4f, 0.f, -4.4f});
    sack.SetName("Sack");
    sack.Add<BlobShadow>().Size = {0.8f, 0.7f};
    // No resource is listed here or for the withdrawal below; wood is named only in SetupFor and
    // in the starting stock.
    InventoryModule& inventory = AddInventory(sack, "", 1, {});
    auto& view = sack.Add<WorldInventoryHiddenVisualizer>();
    view.Inventories = {Ref(inventory)};
    auto& withdraw = AddInteractable<WithdrawInventory>(sack, YardInteractions::Withdraw, inventory, {});
    withdraw.Interaction = YardInteractions::TransferTree();
    withdraw.AdditionalInteractorInventoryTags = {std::string(YardContent::HeroBagTag)};
    Announce(withdraw, "emptying");
    auto& pile = sack.Add<GroundResourceContainer>();
    pile.inventory = inventory;
    pile.withdrawInventory = withdraw;
    pile.SetupFor(Wood());
    inventory.data.AllResources = {InventoryEntry(Wood(), 1)};
    // The zero offset puts the stand point on the sack itself, so the hero walks right up to it.
    MakeTappable(sack, walker, {0.f, 0.f, 0.f}, 0.4f);
}

/// A red fighter of 50 hit points who hits back once hurt, and leaves a bow when it falls.
Template<> FoeTemplate(const YardParts& parts) {
    // Taken as Refs and captured by value, because the template is used after the scene's
    // YardParts is gone. AddHero must have run, or there is nothing to point at.
    const Ref<YardWalker> walker(*parts.Walker);
    const Ref<Drune::HealthModule> hero(*parts.HeroHealth);
    return Template<>([walker, hero](SceneObject& parent) -> SceneObject& {
        const CharacterTraits traits{.Name = "Foe", .Team = "enemy", .TeamID = 1, .Damage = 5.0, .Reload = 1.4};
        const YardCharacter foe = AddCharacter(parent, traits, Vec3(0.f), [&](SceneObject& object) {
            auto& drops = object.Add<Drune::PickableEquipableItemSpawner>();
            // The dropped item is given a target with the same walker, so it can be tapped like
            // the other things in the yard.
            drops.dropTemplate = YardItems::Pickup([walker](SceneObject& pickup) {
                YardTarget& target = pickup.Add<YardTarget>();
                target._walker = walker;
            });
        });
        // Links the foe to the hero's health, the one it turns on when it strikes back.
        foe.Fighter._avenge = hero;
        YardTarget& target = foe.Root.Add<YardTarget>();
        target._walker = walker;
        target._foe = foe.Health;
        return foe.Root;
    });
}

void AddCamp(SceneObject& root, YardParts& parts) {
    SceneObject& camp = root.AddChild("Camp", {2.f, 0.f, -3.4f});
    camp.SetRotation(Quat(glm::radians(Vec3(0.f, -40.f, 0.f))));
    YardFoeSpawner& spawner = camp.Add<YardFoeSpawner>();
    spawner._foe = FoeTemplate(parts);
    // AddHud reads this to give the camp its health row, so the camp has to be built first.
    parts.Camp = &spawner;
}

ResourceUIEntry Row(const CounterParts& counter, std::string_view resource) {
    ResourceUIEntry row;
    row.TextObject = counter.Value;
    row.ConfigRef = ResourceConfigRef(std::string(resource));
    return row;
}

void AddCarriedRow(RectTransform& canvas, std::string name, float y, std::string_view tag, std::string_view resource,
                   const char* icon, int capacity) {
    // The caption, such as "0/10", is what stands there before the view writes its first value.
    // The view finds its inventory by tag and not by a reference, so the tag must be the one
    // AddHeroInventories gave. Rows are 64 high and start 80 apart, at 24, 104 and 184, which
    // leaves gaps of 16.
    const CounterParts row = AddCounter(canvas, std::move(name), Inside(Anchor::TopLeft, {24.f, y}, {260.f, 64.f}),
                                        Sprite(icon), Caption(fmt::format("0/{}", capacity)));
    auto& view = row.Root.Add<UIInventoryVisualizer>();
    view.DynamicVisualizerTags = {std::string(tag)};
    view.VisualizeWithCapacity = true;
    view.allResourceUIEntries = {Row(row, resource)};
}

YardHealthRow& AddHealthRow(RectTransform& canvas, std::string name, const Spot& spot, const char* icon) {
    const CounterParts row = AddCounter(canvas, std::move(name), spot, Sprite(icon), Caption("50/50"));
    // The row comes back without a health to show: AddHud links the hero's directly and hands the
    // other to the camp, since foes are made from a template and do not exist yet.
    YardHealthRow& health = row.Root.Add<YardHealthRow>();
    health._value = row.Value;
    return health;
}

void AddHud(SceneObject& root, const YardParts& parts) {
    RectTransform& canvas = AddScreen(root, "Canvas", 10);
    AddCarriedRow(canvas, "HeroBag", 24.f, YardContent::HeroBagTag, YardContent::Wood, "sandbox/art/wood", BagCapacity);
    AddCarriedRow(canvas, "HeroPouch", 104.f, YardContent::HeroPouchTag, YardContent::Stone, "sandbox/art/stone",
                  PouchCapacity);
    AddHealthRow(canvas, "HeroHealth", Inside(Anchor::TopLeft, {24.f, 184.f}, {260.f, 64.f}), "sandbox/art/heart")
        ._health = *parts.HeroHealth;
    parts.Camp->_healthRow =
        AddHealthRow(canvas, "FoeHealth", Inside(Anchor::TopRight, {24.f, 24.f}, {260.f, 64.f}), "sandbox/art/foe");

    // The component is made before the button because the button's action needs it, and it gets
    // the title afterwards because that exists only once the button does. The action holds a Ref,
    // so a click after the component is gone does nothing.
    YardWorkPass& pass = canvas.Object().Add<YardWorkPass>();
    pass._interactor = *parts.Interactor;
    pass._pass = parts.Pass;
    const ButtonParts button = AddButton(canvas, "WorkPass", Inside(Anchor::Bottom, {0.f, 40.f}, {380.f, 110.f}),
                                         {.hue = Hue::Blue, .title = "Work: on"}, [pass = Ref(pass)] {
                                             if (pass)
                                                 pass->Toggle();
                                         });
    pass._title = button.Title;
}

} // namespace

void BuildYardScene(SceneObject& root) {
    AddCameraAndLight(root);
    AddGround(root);
    // Filled step by step, so the order below matters: the hero comes before the things that take
    // its walker, and the camp before the HUD.
    YardParts parts;
    AddHero(root, parts);
    AddTree(root, *parts.Walker, "TreeLeft", {-2.5f, 0.f, 3.5f});
    AddTree(root, *parts.Walker, "TreeRight", {2.5f, 0.f, 5.f});
    AddTree(root, *parts.Walker, "TreeBack", {0.3f, 0.f, 7.2f});
    AddRock(root, *parts.Walker);
    AddSack(root, *parts.Walker);
    AddChest(root, *parts.Walker);
    AddBuildSite(root, *parts.Walker);
    AddCamp(root, parts);
    AddHud(root, parts);
}

} // namespace Yard
