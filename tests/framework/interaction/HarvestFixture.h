/*
 * Builds the hero, inventories and interactable objects that harvesting tests put in a scene. The
 * constructor registers the resources, interactions and token under fixed paths, and the helpers
 * refer to them by these same paths. A hero and an object can deal with each other when the
 * interaction kind, the token and the touching colliders fit together. AddInteractable does the
 * common work, and AddTree adds what is special to a harvestable tree.
 */
#pragma once

#include "framework/behaviour/CompositeNodes.h"
#include "framework/behaviour/TreeFixture.h"
#include "framework/behaviour/WaitNodes.h"
#include "framework/characters/ItemFixture.h"
#include "framework/interaction/AnimationEventHandler.h"
#include "framework/interaction/ColliderInteractor.h"
#include "framework/interaction/HarvestNodes.h"
#include "framework/interaction/InteractableInventory.h"
#include "framework/interaction/InteractionTickNode.h"
#include "framework/interaction/InterruptNodes.h"
#include "framework/resources/ResourceAssets.h"
#include "framework/resources/ResourceSystem.h"

namespace Drune::InteractionSystem {

using BehaviourTree::MakeComposite;
using BehaviourTree::MakeDecorator;
using BehaviourTree::MakeTree;
using ResourceSystem::InventoryEntry;

/// Wood and Stone; a hero with a bag of 10 whose trigger touches what stands beside it, holding the player's token for
/// depositing and harvesting; chests and trees to put there.
class HarvestTest : public ItemTest {
protected:
    HarvestTest() {
        ResourceConfig::Register("Resources/Wood", {});
        ResourceConfig::Register("Resources/Stone", {});
        ResourceAssets::Register();
        // The references made by AddHarvester and AddTree repeat these paths, so change them
        // together.
        for (const char* path : {"Interactions/Deposit", "Interactions/Withdraw", "Interactions/Harvest"})
            Assets::Register<InteractionConfig>(path, [] { return InteractionConfig(); });
        Assets::Register<InteractionToken>("Tokens/Player", [] { return InteractionToken(); });
    }

    static const ResourceConfig& Wood() { return ResourceSystem::ResourceSystem::GetConfig("Wood"); }
    static const ResourceConfig& Stone() { return ResourceSystem::ResourceSystem::GetConfig("Stone"); }

    /// Takes Wood and Stone; a name stores it.
    static InventoryModule& AddInventory(SceneObject& object, int capacity, std::vector<InventoryEntry> entries = {},
                                         const std::string& name = "") {
        auto& inventory = object.Add<InventoryModule>();
        inventory.data.AllowedResourceRefs = {ResourceConfigRef("Resources/Wood"),
                                              ResourceConfigRef("Resources/Stone")};
        // The capacity is a formula, so the number goes in as text.
        inventory.data.GlobalCapacity._formula = std::to_string(capacity);
        inventory.data.InventoryName = name;
        // An unnamed inventory is not stored, so it starts from the given entries and leaves
        // nothing behind.
        inventory.data.StoreState = !name.empty();
        inventory.data.AllResources = std::move(entries);
        return inventory;
    }

    // Adds the two harvesting components to the fighter's own fields. The pointers do not own; the
    // components belong to the hero's object.
    struct Harvester : Fighter {
        ColliderInteractor* interactor;
        InventoryModule* bag;
    };

    Harvester AddHarvester(const std::string& id = "", std::vector<std::shared_ptr<EquipableItem>> owned = {}) {
        Harvester hero{};
        // Assigns only the Fighter part. The callback has by then filled in interactor and bag,
        // and assigning the whole struct would wipe them.
        static_cast<Fighter&>(hero) = AddFighter("Hero", Vec3(0.f), id, std::move(owned), [&](SceneObject& object) {
            object.Add<SphereCollider>(1.f).IsTrigger = true;
            hero.interactor = &object.Add<ColliderInteractor>();
            hero.interactor->AvailableInteractionsRefs = {InteractionConfigRef("Interactions/Deposit"),
                                                          InteractionConfigRef("Interactions/Harvest")};
            // Every hero of a test shares this one authorization object, so a change to it reaches
            // them all.
            hero.interactor->AuthorizationTokens.push_back(_token);
            // The id also names the bag: "A" gives "ABag". Without an id the bag stays unnamed and
            // is not stored.
            hero.bag = &AddInventory(object, 10, {}, id.empty() ? "" : id + "Bag");
        });
        return hero;
    }

    // Creates an object at the given place with a T on it, run by the given tree and offering the
    // given entries. T needs the interaction, token and resource fields set below.
    template <class T>
    static T& AddInteractable(const std::string& name, Vec3 at, const char* kind,
                              std::shared_ptr<BehaviourTree::Node> top, int capacity,
                              std::vector<InventoryEntry> entries) {
        T* made = nullptr;
        // The callback moves top and entries away, so it can run only once, and it has to run
        // before Build returns because made is dereferenced right after.
        Lifecycle::Build([&] {
            SceneObject& object = NewObject(name);
            object.SetPosition(at);
            object.Add<BoxCollider>();
            made = &object.Add<T>();
            made->CompatibleInteractionRef = InteractionConfigRef(kind);
            // Must name the token that _token is built from, or the hero is not authorized.
            made->AuthorizedTokenRefs = {InteractionTokenRef("Tokens/Player")};
            made->Interaction = std::make_shared<BehaviourTree::InteractionBehaviourTree>(MakeTree(std::move(top)));
            made->ResourceRefs = {ResourceConfigRef("Resources/Wood"), ResourceConfigRef("Resources/Stone")};
            made->ProviderInventory = &AddInventory(object, capacity, std::move(entries));
        });
        return *made;
    }

    /// Root > flag interrupt > Sequencer[Select, Selector[PickupHarvestTool, empty Sequencer], UseHarvestTool,
    /// WaitUntil "RESOURCE_GATHERED", TransferItems].
    static std::shared_ptr<BehaviourTree::Node> HarvestTree() {
        auto wait = std::make_shared<BehaviourTree::WaitUntilNode>();
        // Uses the handler's own key, so the wait ends on the flag that the gathering animation
        // sets.
        wait->waitUntilValueKey = AnimationEventHandler::ResourceGatherMomentFlagKey;
        auto interrupt = MakeDecorator<CharacterFlagInterruptions>(MakeComposite<BehaviourTree::SequencerNode>(
            {std::make_shared<SelectHarvestSubjects>(),
             MakeComposite<BehaviourTree::SelectorNode>(
                 {std::make_shared<PickupHarvestTool>(), MakeComposite<BehaviourTree::SequencerNode>({})}),
             std::make_shared<UseHarvestTool>(), wait, std::make_shared<TransferItems>()}));
        interrupt->blockingFlags = {CharacterMain::CharacterFlags::Attacking};
        return interrupt;
    }

    // The default place puts the centre 1.2 from the hero, outside the trigger's radius of 1, so
    // contact comes from the tree's box. With 5 wood and 2 per step, two full steps leave 1 for
    // the last.
    Harvestable& AddTree(Vec3 at = Vec3(1.2f, 0.f, 0.f), int wood = 5, const std::string& tool = "Axe") {
        Harvestable& tree =
            AddInteractable<Harvestable>("Tree", at, "Interactions/Harvest", HarvestTree(), -1, {{Wood(), wood}});
        // Narrows the two resources set by AddInteractable, so that the tree deals in wood alone.
        tree.ResourceRefs = {ResourceConfigRef("Resources/Wood")};
        tree.ProvidedAmountInEachStep = 2;
        tree.RequiredToolType = tool;
        return tree;
    }

    // Counts the tree runners on the hero and its children, which shows whether an interaction is
    // running or has been cleaned up.
    std::size_t Runners(const Harvester& hero) const {
        return hero.main->Object().GetAllInChildren<BehaviourTree::BehaviourTreeRunner>().size();
    }

    const std::shared_ptr<InteractionAuthorization> _token =
        std::make_shared<InteractionAuthorization>(InteractionTokenRef("Tokens/Player"));
};

} // namespace Drune::InteractionSystem
