/*
 * Plays wood harvesting in a small scene and checks what ends up in the bag, the tree, the hand
 * and the store. The first tests let contact start the interaction and run frames or seconds of
 * game time. The step tests skip that: they hand trees to Select, which builds the interaction's
 * data, runs one pass of choosing and transferring, and returns the names of the chosen trees.
 * Bags and trees keep their contents between calls, so the amounts expected later in a test depend
 * on the earlier steps.
 */
#include "HarvestFixture.h"
#include "engine/store/Store.h"
#include "framework/interaction/HarvestBTData.h"

namespace Drune::InteractionSystem {
namespace {

TEST_F(HarvestTest, AnAxeTakesTwoWoodAGatherUntilTheTreeIsBareThenLeavingPutsItAway) {
    const Harvester hero = AddHarvester();
    std::vector<int> amounts;
    // Records the bag's total after each change, so the list shows both how many gathers there
    // were and how large each was. With 5 wood in the tree the third gather finds only 1 left: 2,
    // 4, 5.
    hero.bag->InventoryChanged.Subscribe(
        nullptr, [&](auto*, auto*, const ResourceConfig&, int) { amounts.push_back(hero.bag->GetAmount(Wood())); });
    Harvestable& tree = AddTree();
    RunFrames(3);
    EXPECT_EQ(Runners(hero), 1u);
    EXPECT_EQ(Weapon(hero), "Axe");
    EXPECT_NE(hero.main->Object().Get<AnimationEventHandler>(), nullptr);

    RunSeconds(4.f);
    EXPECT_EQ(amounts, (std::vector{2, 4, 5}));
    EXPECT_EQ(tree.ProviderInventory->GetAmount(Wood()), 0);
    EXPECT_EQ(hero.bag->OccupiedCapacity(), 5);

    // Nothing tells the interactor about this move. It has to notice the lost contact within a few
    // frames, then end the runner, remove the event handler and put the sword back in hand.
    tree.Object().SetPosition(Vec3(20.f, 0.f, 0.f));
    RunFrames(4);
    EXPECT_EQ(Runners(hero), 0u);
    EXPECT_EQ(hero.main->Object().Get<AnimationEventHandler>(), nullptr);
    EXPECT_EQ(Weapon(hero), "Sword");
}

TEST_F(HarvestTest, WithoutTheTokenOrTheToolNothingIsHarvested) {
    Harvester hero = AddHarvester();
    // Revoked before the tree exists, so that no contact can begin while the tokens are still
    // held.
    hero.interactor->RevokeAllAuthorizations();
    AddTree();
    RunSeconds(2.f);
    EXPECT_EQ(Runners(hero), 0u);
    EXPECT_EQ(hero.bag->OccupiedCapacity(), 0);

    const Harvester other = AddHarvester();
    // With the first hero gone, wood that leaves the axe tree can only have been taken by the
    // second.
    Destroy(hero.main->Object());
    const Harvestable& pick = AddTree(Vec3(-1.2f, 0.f, 0.f), 5, "Pick");
    RunSeconds(4.f);
    EXPECT_EQ(other.bag->GetAmount(Wood()), 5) << "only the tree for an axe";
    EXPECT_EQ(pick.ProviderInventory->GetAmount(Wood()), 5);
    EXPECT_EQ(Weapon(other), "Axe");
}

TEST_F(HarvestTest, AnAttackHoldsTheHarvestUntilItEnds) {
    const Harvester hero = AddHarvester();
    AddTree();
    RunFrames(3);
    hero.main->SetCharacterFlag(CharacterMain::CharacterFlags::Attacking);
    // The data is handed out as const, and the casts below serve only to look the flag up; nothing
    // is written through them. The assertion on null has to come before the flag is dereferenced.
    const BTData& data = hero.interactor->runningInteractions.at(0)->Data();
    ASSERT_NE(const_cast<BTData&>(data).Read<bool>("Attacking"), nullptr);
    EXPECT_TRUE(*const_cast<BTData&>(data).Read<bool>("Attacking"));
    RunSeconds(2.f);
    EXPECT_EQ(hero.bag->OccupiedCapacity(), 0);

    hero.main->UnsetCharacterFlag(CharacterMain::CharacterFlags::Attacking);
    RunSeconds(1.f);
    EXPECT_GE(hero.bag->GetAmount(Wood()), 2);
}

TEST_F(HarvestTest, AKillMidHarvestLosesNeitherTheWeaponNorTheWood) {
    // The bow is the item the hero has equipped. The axe held during the harvest must not take its
    // place in what is saved.
    const Harvester hero = AddHarvester("hero", {Item("Bow", true)});
    Harvestable& tree = AddTree();
    RunSeconds(1.f);
    EXPECT_EQ(Weapon(hero), "Axe");
    EXPECT_EQ(hero.bag->GetAmount(Wood()), 2);
    hero.health->KillCharacter();
    RunSeconds(2.f);
    EXPECT_EQ(Scenes::Root().Find("Hero"), nullptr);
    EXPECT_EQ(tree.ProviderInventory->GetAmount(Wood()), 3);
    // The hero's object is gone by now, so the outcome is read from the store: the 2 wood gathered
    // before the kill are saved, and the other 3 are still in the tree.
    EXPECT_EQ(Store::GetString("heroBag:AllResources"), R"([{"ResourceConfigID":"Wood","Amount":2}])");
    EXPECT_EQ(Store::GetString("hero:InventoryModule:EquipableItems"),
              R"([{"ConfigID":"Bow","Level":1,"Rarity":0,"Equipped":true}])");
}

/// One pass of SelectHarvestSubjects then TransferItems, on the hero's data, with these subjects.
class HarvestStepTest : public HarvestTest {
protected:
    // Gives an empty list unless the whole sequence succeeds, so an empty result does not tell a
    // failed selection from a failed transfer. The data is new on each call, but wood that was
    // moved stays moved.
    std::vector<std::string> Select(const std::vector<Harvestable*>& subjects, bool fromEachSource = true) {
        auto data = std::make_shared<HarvestBTData>(Ref<BaseInteractor>(*_hero.interactor), "Trees");
        for (Harvestable* subject : subjects)
            data->AddInteractable(*subject);
        // When true, each chosen tree gives its own yield; when false, the trees together give
        // one.
        auto transfer = std::make_shared<TransferItems>();
        transfer->withrawAmountFromEachSourceSeparately = fromEachSource;
        BehaviourTree::InteractionBehaviourTree tree = MakeTree(
            MakeComposite<BehaviourTree::SequencerNode>({std::make_shared<SelectHarvestSubjects>(), transfer}));
        tree.Bind(data);
        std::vector<std::string> chosen;
        if (tree.Update() != BehaviourTree::Node::State::Success)
            return chosen;
        for (const Ref<Harvestable>& subject : **data->Read<std::shared_ptr<HarvestSubjects>>("SelectedSubjects"))
            chosen.push_back(subject->Object().Name());
        return chosen;
    }

    // The tree stands far off and is meant to be passed to Select, so that a harvest comes from
    // that call and not from contact.
    Harvestable& Subject(const std::string& name, const std::string& tool, int wood = 5) {
        Harvestable& subject = AddTree(Vec3(50.f), wood, tool);
        subject.Object().SetName(name);
        return subject;
    }

    // Select reads this member on each call, so a test can put another harvester here to have it
    // do the work.
    Harvester _hero = AddHarvester();
};

TEST_F(HarvestStepTest, SubjectsOfOneToolAreChosenTogetherAndOnlyWithTheToolInHand) {
    Harvestable& pick = Subject("Pick", "Pick");
    Harvestable& axeA = Subject("AxeA", "Axe");
    Harvestable& bare = Subject("Bare", "Axe", 0);
    Harvestable& axeB = Subject("AxeB", "Axe");
    // The pick tree comes first in the list but its tool is not to hand, and the bare tree has
    // nothing to give. The two axe trees give 2 each, which makes 4.
    EXPECT_EQ(Select({&pick, &axeA, &bare, &axeB}), (std::vector<std::string>{"AxeA", "AxeB"}));
    EXPECT_EQ(_hero.bag->GetAmount(Wood()), 4);

    Harvestable& free = Subject("Free", "");
    // The axe tree still has 3 wood and is listed first, yet the tree that needs no tool is
    // chosen, and alone: the two groups are not mixed.
    EXPECT_EQ(Select({&axeA, &free}), std::vector<std::string>{"Free"});
    EXPECT_TRUE(Select({&pick, &bare}).empty());
}

TEST_F(HarvestStepTest, FromTheSourcesTogetherAStepTakesItsYieldOnce) {
    Harvestable& first = Subject("First", "");
    Harvestable& second = Subject("Second", "");
    // Leaves 1 wood in the second tree, less than a yield of 2. The pass takes that 1 and then 1
    // from the first tree, which keeps 4.
    second.ProviderInventory->RemoveFromInventory(Wood(), 4);
    EXPECT_EQ(Select({&second, &first}, false).size(), 2u);
    EXPECT_EQ(_hero.bag->GetAmount(Wood()), 2);
    EXPECT_EQ(second.ProviderInventory->GetAmount(Wood()), 0) << "the first source in order gives what it has";
    EXPECT_EQ(first.ProviderInventory->GetAmount(Wood()), 4) << "and the next the rest";
}

TEST_F(HarvestStepTest, AFullHarvesterHarvestsOnlyWhatMayBeHarvestedWhenFull) {
    _hero.bag->AddToInventory(Stone(), 10);
    Harvestable& tree = Subject("Tree", "");
    EXPECT_TRUE(Select({&tree}).empty());
    // The flag lets the tree be chosen and the pass succeed, but it makes no room: no wood moves.
    tree.CanBeHarvestedWhenHarverterInventoryFull = true;
    EXPECT_EQ(Select({&tree}), std::vector<std::string>{"Tree"});
    EXPECT_EQ(tree.ProviderInventory->GetAmount(Wood()), 5);
}

TEST_F(HarvestStepTest, AYieldGoesOnPastDestinationsThatAreFullOrRefuse) {
    // In each case the bag is filled before the pouch. A yield of 5 with room for 3 and 1 puts 3
    // in the bag and 1 in the pouch, and 1 stays in the tree.
    struct Case {
        const char* name;
        std::function<void(InventoryModule& first, InventoryModule& second)> arrange;
        int yield;
        int first, second, left;
    } cases[] = {
        {"room for 3 and 10", [](auto& a, auto&) { a.SetGlobalCapacity(3); }, 5, 3, 2, 0},
        {"room for 3 and 1", [](auto& a, auto& b) { a.SetGlobalCapacity(3), b.SetGlobalCapacity(1); }, 5, 3, 1, 1},
        {"room equal to the yield", [](auto& a, auto&) { a.SetGlobalCapacity(5); }, 5, 5, 0, 0},
        {"a first that is locked", [](auto& a, auto&) { a.inputLock = true; }, 5, 0, 5, 0},
        {"a first that takes no wood", [](auto& a, auto&) { a.ResetAllowedResources(), a.AddAllowedResource(Stone()); },
         5, 0, 5, 0},
        {"a first with room for 2 wood", [](auto& a, auto&) { a.SetResourceCapacity("Wood", 2); }, 5, 2, 3, 0},
    };
    for (const Case& c : cases) {
        Harvester hero = AddHarvester();
        hero.main->Object().SetPosition(Vec3(100.f));
        InventoryModule* made = nullptr;
        // The pointer is set inside the lambda, so BuildTree has to have run it before the
        // dereference below.
        BuildTree([&] { made = &AddInventory(hero.main->Object().AddChild("Pouch"), 10); });
        InventoryModule& second = *made;
        c.arrange(*hero.bag, second);
        Harvestable& tree = Subject(c.name, "", c.yield);
        tree.ProvidedAmountInEachStep = c.yield;
        // Takes the check for a full harvester out of play, so that the amounts depend on the
        // transfer alone.
        tree.CanBeHarvestedWhenHarverterInventoryFull = true;
        _hero = hero;
        Select({&tree});
        EXPECT_EQ(hero.bag->GetAmount(Wood()), c.first) << c.name;
        EXPECT_EQ(second.GetAmount(Wood()), c.second) << c.name;
        EXPECT_EQ(tree.ProviderInventory->GetAmount(Wood()), c.left) << c.name;
    }
}

} // namespace
} // namespace Drune::InteractionSystem
