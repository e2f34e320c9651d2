/*
 * Checks when an interactor starts, shares, queues and ends interactions with the chests around
 * it. Some tests call StartInteraction and StopInteraction directly on chests placed out of reach;
 * others place a chest within the hero's trigger and let physics report the contact. Starting
 * leads to an entry in runningInteractions and a tree runner under the hero, and the runner is
 * counted after a frame has passed because that is when a stopped one is gone. The chests share
 * one probe by default, so its tick count sums over the trees that are running.
 */
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "framework/behaviour/BTData.h"
#include "framework/behaviour/CompositeNodes.h"
#include "framework/behaviour/TreeFixture.h"
#include "framework/interaction/BaseInteractable.h"
#include "framework/interaction/ColliderInteractor.h"
#include "framework/interaction/EventTriggerNode.h"
#include "framework/interaction/TestEventListener.h"
#include "support/EngineTest.h"

namespace Drune::InteractionSystem {
namespace {

using BehaviourTree::MakeProbe;
using BehaviourTree::MakeTree;
using BehaviourTree::S;

/// A hero whose trigger touches a chest beside it. The chest offers depositing to those who hold the player's token;
/// its tree is one probe that runs for ever.
class InteractionTest : public EngineTest {
protected:
    // The fixture's members are initialised before this body runs, so the player's token is made
    // from a path that is registered only here. The token reference therefore cannot depend on the
    // asset being there when it is constructed.
    InteractionTest() {
        for (const char* path : {"Interactions/Deposit", "Interactions/Withdraw", "Interactions/Harvest"})
            Assets::Register<InteractionConfig>(path, [] { return InteractionConfig(); });
        for (const char* path : {"Tokens/Player", "Tokens/Guest"})
            Assets::Register<InteractionToken>(path, [] { return InteractionToken(); });
        // With a radius of 1, a chest placed 0.5 away touches the trigger, while one at 20 or 50
        // does not.
        _hero.Add<SphereCollider>(1.f).IsTrigger = true;
        // Harvesting is registered as a kind but left out here, which gives the tests a kind this
        // interactor cannot perform.
        _interactor.AvailableInteractionsRefs = {InteractionConfigRef("Interactions/Deposit"),
                                                 InteractionConfigRef("Interactions/Withdraw")};
        _interactor.AuthorizationTokens.push_back(_player);
    }

    // The chest stays out of contact or touches the hero depending on its position alone. The
    // token list may be empty, and such a chest can be used by nobody.
    BaseInteractable& AddChest(std::string name, Vec3 at, const char* kind = "Interactions/Deposit",
                               std::vector<const char*> tokens = {"Tokens/Player"}) {
        SceneObject& chest = NewObject(std::move(name));
        chest.SetPosition(at);
        chest.Add<BoxCollider>();
        auto& interactable = chest.Add<BaseInteractable>();
        interactable.CompatibleInteractionRef = InteractionConfigRef(kind);
        for (const char* token : tokens)
            interactable.AuthorizedTokenRefs.emplace_back(token);
        // Each chest gets its own tree, but the trees are built around the same probe. A test that
        // needs other nodes replaces the tree before it starts the interaction.
        interactable.Interaction = std::make_shared<BehaviourTree::InteractionBehaviourTree>(MakeTree(_probe));
        return interactable;
    }

    // Counts runner components, which is not the same as the number of running entries: after a
    // stop a runner may stay until a frame has run.
    std::size_t Runners() const { return _hero.GetAllInChildren<BehaviourTree::BehaviourTreeRunner>().size(); }
    // The index follows the order of the running entries, and a wrong one throws instead of
    // reading past the end.
    const BTData& RunningData(std::size_t index = 0) const {
        return *_interactor.runningInteractions.at(index)->interactionTree->Data();
    }
    int Ticks() const { return _probe->counts->updates; }

    static std::shared_ptr<InteractionAuthorization> Token(const char* path) {
        return std::make_shared<InteractionAuthorization>(InteractionTokenRef(path));
    }

    const std::shared_ptr<BehaviourTree::Probe> _probe = MakeProbe({S::Running});
    // The interactor holds this same object, so making it invalid here takes effect there without
    // revoking it.
    const std::shared_ptr<InteractionAuthorization> _player = Token("Tokens/Player");
    // Declared before the interactor, whose initialiser adds a component to this object.
    SceneObject& _hero = NewObject("Hero");
    ColliderInteractor& _interactor = _hero.Add<ColliderInteractor>();
};

TEST_F(InteractionTest, OnlyAnAuthorizedInteractorOfTheRightKindStarts) {
    struct Case {
        const char* name;
        const char* kind;
        std::vector<const char*> chestTokens;
        bool valid;
        bool started;
    };
    const Case cases[] = {
        {"a held token of the kind", "Interactions/Deposit", {"Tokens/Player"}, true, true},
        {"the second of the allowed tokens", "Interactions/Deposit", {"Tokens/Guest", "Tokens/Player"}, true, true},
        {"a token not held", "Interactions/Deposit", {"Tokens/Guest"}, true, false},
        {"a token made invalid", "Interactions/Deposit", {"Tokens/Player"}, false, false},
        {"a chest that lists no token", "Interactions/Deposit", {}, true, false},
        {"a kind the interactor cannot perform", "Interactions/Harvest", {"Tokens/Player"}, true, false},
    };
    for (const Case& test : cases) {
        _player->SetValid(test.valid);
        BaseInteractable& chest = AddChest(test.name, Vec3(50.f), test.kind, test.chestTokens);
        _interactor.StartInteraction(chest);
        EXPECT_EQ(_interactor.runningInteractions.size(), test.started ? 1u : 0u) << test.name;
        // Called for the chests that never started as well, so stopping an interaction that is not
        // there has to be harmless. The frame after it lets a stopped runner go before the next
        // case.
        _interactor.StopInteraction(chest);
        RunFrames();
    }
    EXPECT_EQ(Runners(), 0u);

    // Makes the token valid whatever the last case left behind, so that being disabled is the only
    // reason for the interactor to refuse.
    _player->SetValid(true);
    _interactor.SetEnabled(false);
    _interactor.StartInteraction(AddChest("Chest", Vec3(50.f)));
    EXPECT_EQ(Runners(), 0u);
}

TEST_F(InteractionTest, InteractablesOfOneKindShareARunnerAndTheLastToLeaveEndsIt) {
    BaseInteractable& first = AddChest("First", Vec3(50.f));
    BaseInteractable& second = AddChest("Second", Vec3(50.f));
    BaseInteractable& other = AddChest("Other", Vec3(50.f), "Interactions/Withdraw");
    std::vector<std::size_t> subjectsAtStart;
    int stops = 0;
    for (BaseInteractable* chest : {&first, &second}) {
        chest->onInteractionStart.Subscribe(nullptr, [&](BaseInteractor&, InteractionConfig*, BTData& data) {
            subjectsAtStart.push_back(data.Subjects.size());
        });
        chest->onInteractionStop.Subscribe(nullptr, [&](BaseInteractor&, InteractionConfig*, BTData&) { ++stops; });
    }
    _interactor.StartInteraction(first);
    _interactor.StartInteraction(second);
    _interactor.StartInteraction(other);
    EXPECT_EQ(Runners(), 2u);
    EXPECT_EQ(RunningData().Subjects.size(), 2u);
    // Each start event sees one subject. The second chest's event does not yet show the two
    // subjects that the shared data holds once the calls are over.
    EXPECT_EQ(subjectsAtStart, (std::vector<std::size_t>{1, 1}));

    _interactor.StopInteraction(first);
    RunFrames();
    EXPECT_EQ(Runners(), 2u);
    // One frame has run with two runners, one for both deposit chests and one for the withdraw
    // chest, which makes 2 ticks and not 3.
    EXPECT_EQ(Ticks(), 2);

    _interactor.StopInteraction(second);
    // The stop events arrive within the call, before a frame runs. The frame after it adds one
    // tick, from the withdraw chest's runner alone.
    EXPECT_EQ(stops, 2);
    RunFrames();
    EXPECT_EQ(Runners(), 1u);
    EXPECT_EQ(Ticks(), 3);
    EXPECT_EQ(_interactor.runningInteractions.size(), 1u);
}

// The entries are put in the queue by hand. They are of one kind, yet a single check starts the
// first and leaves the other waiting.
TEST_F(InteractionTest, EachCheckOfTheQueueStartsOneInteraction) {
    for (const char* name : {"First", "Second"}) {
        auto entry = std::make_shared<BaseInteractor::InteractionEntry>();
        entry->interactionTree = AddChest(name, Vec3(50.f)).GetInteraction(_interactor);
        _interactor.queuedInteractions.push_back(entry);
    }
    _interactor.CheckQueue();
    EXPECT_EQ(Runners(), 1u);
    EXPECT_EQ(_interactor.queuedInteractions.size(), 1u);
}

/// An interaction whose subjects all left through their `Interrupted` event must not take in the next chest of its
/// kind once everything is stopped: its runner is off, so that chest would never be worked.
TEST_F(InteractionTest, StoppingEverythingDropsEveryEntry) {
    BaseInteractable& first = AddChest("First", Vec3(50.f));
    BaseInteractable& withdraw = AddChest("Withdraw", Vec3(50.f), "Interactions/Withdraw");
    int stops = 0;
    withdraw.onInteractionStop.Subscribe(nullptr, [&](BaseInteractor&, InteractionConfig*, BTData&) { ++stops; });
    _interactor.StartInteraction(first);
    _interactor.StartInteraction(withdraw);
    first.InterruptInteractions();
    RunFrames();
    // Being interrupted empties the subjects but keeps the entry, which is still the first because
    // its chest was started first.
    EXPECT_TRUE(RunningData().Subjects.empty());

    _interactor.StopAllInteractions();
    RunFrames();
    EXPECT_TRUE(_interactor.runningInteractions.empty());
    // Only the withdraw chest had a subject left to be told of the stop.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Runners(), 0u);

    _interactor.StartInteraction(AddChest("Second", Vec3(50.f)));
    // The count already includes earlier ticks, so the difference is compared. Two ticks in two
    // frames show that the new chest has a working runner of its own.
    const int ticks = Ticks();
    RunFrames(2);
    EXPECT_EQ(Ticks(), ticks + 2);
}

TEST_F(InteractionTest, KeyedEventsReachTheirListenersThroughTheTree) {
    BaseInteractable& tree = AddChest("Tree", Vec3(50.f));
    tree._events.push_back({.name = "Hit", .key = "onHarvestHit"});
    // Two events under one key must not call a listener twice. The tree passes once a frame, so
    // two frames give 2 hits and not 4.
    tree._events.push_back({.name = "Same key", .key = "onHarvestHit"});
    auto hit = std::make_shared<EventTriggerNode>();
    hit->_eventKey = "onHarvestHit";
    auto missing = std::make_shared<EventTriggerNode>();
    missing->_eventKey = "onShake";
    tree.Interaction = std::make_shared<BehaviourTree::InteractionBehaviourTree>(
        MakeTree(BehaviourTree::MakeComposite<BehaviourTree::SequencerNode>({hit, missing})));
    NewObject("Debug").Add<TestEventListener>()._debugTargetInteractable = tree;
    // Goes up by 1 for a hit that comes from this very chest and would go up by 100 for the key
    // that the chest has no event for, so a total of 2 rules out both mistakes.
    int hits = 0;
    SceneObject& listener = NewObject("Listener");
    tree.AddEventListener("onHarvestHit", &listener,
                          [&](BaseInteractable& source, BTData&) { hits += &source == &tree; });
    tree.AddEventListener("onShake", &listener, [&](BaseInteractable&, BTData&) { hits += 100; });

    RunFrames();
    _interactor.StartInteraction(tree);
    RunFrames(2);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(CountLogged("HitHarvest runtime"), 2);
    // The listener is removed by key and owner. The debug listener is untouched by this and logs a
    // third time, which shows that the event itself still fires.
    tree.RemoveEventListener("onHarvestHit", &listener);
    RunFrames();
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(CountLogged("HitHarvest runtime"), 3);
}

TEST_F(InteractionTest, ATouchStartsAnInteractionAndLeavingEndsIt) {
    BaseInteractable& chest = AddChest("Chest", Vec3(0.5f, 0.f, 0.f));
    RunFrames(3);
    EXPECT_EQ(Runners(), 1u);
    EXPECT_EQ(_interactor._activeInteractables.size(), 1u);

    chest.Object().SetPosition(Vec3(20.f, 0.f, 0.f));
    RunFrames(3);
    EXPECT_EQ(Runners(), 0u);
    EXPECT_TRUE(_interactor._activeInteractables.empty());
    EXPECT_TRUE(_interactor._colliderBuffer.empty());
}

// The chest does not move away in either case, so the interactor has to find out for itself that
// it is gone. The hidden chest stays in the scene, inactive, while the second round adds its own.
TEST_F(InteractionTest, AChestHiddenOrDestroyedWhileTouchedIsStoppedAtTheNextFrame) {
    for (bool destroy : {false, true}) {
        BaseInteractable& chest = AddChest("Chest", Vec3(0.5f, 0.f, 0.f));
        RunFrames(3);
        ASSERT_EQ(Runners(), 1u) << destroy;
        if (destroy)
            Destroy(chest.Object());
        else
            chest.Object().SetActive(false);
        RunFrames(2);
        EXPECT_EQ(Runners(), 0u) << destroy;
        EXPECT_TRUE(_interactor.runningInteractions.empty()) << destroy;
        EXPECT_TRUE(_interactor._activeInteractables.empty()) << destroy;
    }
}

TEST_F(InteractionTest, RevokingATokenRestartsTheContactsUnderTheTokensLeft) {
    const auto guest = Token("Tokens/Guest");
    _interactor.Authorize(guest);
    BaseInteractable& deposit = AddChest("Deposit", Vec3(0.5f, 0.f, 0.f));
    // The interactor can perform withdrawing, so the guest's token alone decides whether this
    // chest may be used.
    AddChest("Withdraw", Vec3(-0.5f, 0.f, 0.f), "Interactions/Withdraw", {"Tokens/Guest"});
    int depositStarts = 0;
    deposit.onInteractionStart.Subscribe(nullptr,
                                         [&](BaseInteractor&, InteractionConfig*, BTData&) { ++depositStarts; });
    RunFrames(6);
    EXPECT_EQ(Runners(), 2u);
    EXPECT_EQ(depositStarts, 1);

    _interactor.RevokeAuthorization(guest);
    // Waits for the moment with no runners instead of running a fixed number of frames, because
    // the contact that is still allowed starts again soon after.
    EXPECT_TRUE(RunUntil([&] { return Runners() == 0; }, 3 * Time::PhysicsStep));
    RunFrames(4);
    EXPECT_EQ(Runners(), 1u);
    // The deposit chest is stopped and started once more although its own token was never revoked;
    // the withdraw chest does not come back.
    EXPECT_EQ(depositStarts, 2);
    EXPECT_EQ(RunningData().Subjects.at(0).Get(), &deposit);
}

/// The step after a contact can come only in a later frame (here the game stands still meanwhile), when the collider
/// may be gone.
TEST_F(InteractionTest, AColliderGoneBeforeTheStepEndsIsLeftAlone) {
    BaseInteractable& chest = AddChest("Chest", Vec3(50.f));
    Time::SetScale(0.f);
    RunFrames();
    // The contact is reported by hand, since the chest is out of reach and game time stands still.
    // The chest is then destroyed before time moves on.
    _interactor.OnTriggerStay(*chest.Object().Get<ColliderBase>());
    Destroy(chest.Object());
    RunFrames();
    Time::SetScale(1.f);
    RunFrames(2);
    EXPECT_EQ(Runners(), 0u);
    EXPECT_TRUE(_interactor._colliderBuffer.empty());
}

} // namespace
} // namespace Drune::InteractionSystem
