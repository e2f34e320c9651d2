/*
 * Tree nodes that steer or watch a character are ticked directly, without a runner, against a real
 * navigation agent. Run clones the template, binds it to a blackboard for the given interactor and
 * returns the tree, and each Update is one tick. Movement is then followed through the agent's
 * destination and speed while the engine advances separately. Interruption is followed through the
 * flags on the interactor's character and the counts of a probe.
 */
#include "CharacterFixture.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/WalkableArea.h"
#include "framework/behaviour/BTData.h"
#include "framework/behaviour/MoveToNode.h"
#include "framework/behaviour/TreeFixture.h"
#include "framework/interaction/BaseInteractor.h"
#include "framework/interaction/InterruptNodes.h"

namespace Drune {
namespace {

using namespace BehaviourTree;
using InteractionSystem::BaseInteractor;
using InteractionSystem::CharacterFlagInterruptions;

/// A yard of 10 by 10 about the origin, and a hero on it who walks by a navigation agent and interacts.
class CharacterNodesTest : public CharacterTest {
protected:
    CharacterNodesTest() {
        // The yard comes first, so the hero's agent wakes with ground under it. Centred on the
        // origin, it ends at 5 on each axis.
        NewObject("Yard").Add<WalkableArea>(Vec2(10.f, 10.f));
        _hero = AddCharacter("Hero", Vec3(0.f), [](SceneObject& object) {
            object.Add<NavMeshAgent>();
            object.Add<BaseInteractor>();
        });
    }

    /// A running clone of a tree with that node under its root, on a blackboard of the object's interactor.
    static std::shared_ptr<InteractionBehaviourTree> Run(std::shared_ptr<Node> top, const SceneObject& interactor) {
        // The clone copies the node's settings, so the agent or the flags must be set on the
        // template before this call.
        std::shared_ptr<InteractionBehaviourTree> tree = MakeTree(std::move(top)).Clone();
        tree->Bind(std::make_shared<BTData>(interactor.Get<BaseInteractor>()));
        return tree;
    }

    NavMeshAgent& Agent() const { return *_hero.main->Object().Get<NavMeshAgent>(); }

    Character _hero{};
};

TEST_F(CharacterNodesTest, MovingSendsTheAgentToTheNearestWalkablePointAndSucceedsOnlyOnceItIsStopped) {
    auto move = std::make_shared<MoveToNode>();
    move->agent = _hero.main;
    const std::shared_ptr<InteractionBehaviourTree> tree = Run(move, _hero.main->Object());
    // Failing ends the run, so the next Update starts the node afresh and picks up the target set
    // in between.
    EXPECT_EQ(tree->Update(), S::Failure) << "without a target";

    SceneObject& chest = NewObject("Chest");
    chest.SetPosition({7.f, 0.f, 3.f});
    tree->Data()->moveToTransform = &chest;
    EXPECT_EQ(tree->Update(), S::Running);
    // The chest at x = 7 lies beyond the edge at 5, so the agent is sent to the closest point of
    // the yard and z stays 3.
    EXPECT_EQ(Agent().Destination(), Vec3(5.f, 0.f, 3.f));
    EXPECT_EQ(Agent().Speed, 2.f);
    EXPECT_EQ(Agent().Acceleration, 10.f);
    EXPECT_FALSE(Agent().UpdateRotation);

    // The way is about 5.8 long, some 3 seconds at a speed of 2, so the hero has arrived well
    // before the time is up.
    RunSeconds(5.f);
    EXPECT_EQ(_hero.main->Object().Position(), Vec3(5.f, 0.f, 3.f));
    EXPECT_EQ(tree->Update(), S::Running) << "arriving is not enough";
    // Success hangs on the agent's stopped flag and not on its position, so something besides this
    // node has to stop the agent.
    Agent().SetStopped(true);
    EXPECT_EQ(tree->Update(), S::Success);
}

TEST_F(CharacterNodesTest, ACharacterWithoutMovementStandsAndTheNodeRunsOn) {
    const Character guest =
        AddCharacter("Guest", Vec3(1.f, 0.f, 1.f), [](SceneObject& object) { object.Add<NavMeshAgent>(); });
    DestroyComponent(guest.movement);
    // The component goes at the end of a frame; without this one the node would still find the
    // movement module.
    RunFrames(1);
    auto move = std::make_shared<MoveToNode>();
    move->agent = guest.main;
    const std::shared_ptr<InteractionBehaviourTree> tree = Run(move, _hero.main->Object());
    // The guest stands away from the hero, so there is a way to go, and the missing path is due to
    // the missing module alone.
    tree->Data()->moveToTransform = &_hero.main->Object();
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_EQ(tree->Update(), S::Running);
    EXPECT_FALSE(guest.main->Object().Get<NavMeshAgent>()->HasPath());
    // One warning for three ticks: the module is not looked up again on every tick.
    EXPECT_EQ(CountLogged("(MovementModule)"), 1);

    // The search has a limited reach. From x = 40 the edge is 35 away and is found; from x = 60 it
    // is 55 away, and the point comes back unchanged.
    EXPECT_EQ(MoveToNode::FindClosestWalkablePoint({40.f, 0.f, 0.f}), Vec3(5.f, 0.f, 0.f));
    EXPECT_EQ(MoveToNode::FindClosestWalkablePoint({60.f, 0.f, 0.f}), Vec3(60.f, 0.f, 0.f));
}

TEST_F(CharacterNodesTest, ABlockingFlagOfTheInteractorsCharacterInterruptsTheChild) {
    using enum CharacterMain::CharacterFlags;
    const std::shared_ptr<Probe> probe = MakeProbe({S::Running});
    auto guard = MakeDecorator<CharacterFlagInterruptions>(probe);
    guard->blockingFlags = {Attacking, Walking};
    const std::shared_ptr<InteractionBehaviourTree> tree = Run(guard, _hero.main->Object());

    EXPECT_EQ(tree->Update(), S::Running);
    // Aggro is not among the blocking flags, so the child runs on.
    _hero.main->SetCharacterFlag(Aggro);
    EXPECT_EQ(tree->Update(), S::Running);
    _hero.main->SetCharacterFlag(Attacking);
    EXPECT_EQ(tree->Update(), S::Interrupted);
    _hero.main->UnsetCharacterFlag(Attacking);
    // Once the flag is gone the child starts again from the beginning, which makes two starts
    // against one interruption.
    EXPECT_EQ(tree->Update(), S::Running);
    EXPECT_EQ(probe->counts->interrupts, 1);
    EXPECT_EQ(probe->counts->starts, 2);

    SceneObject& stranger = NewObject("Stranger");
    // This object has an interactor but no CharacterMain, so there are no flags to check, whatever
    // the hero's are.
    stranger.Add<BaseInteractor>();
    const std::shared_ptr<InteractionBehaviourTree> other = Run(guard, stranger);
    _hero.main->SetCharacterFlag(Walking);
    EXPECT_EQ(other->Update(), S::Running) << "an interactor that is no character is never blocked";
}

} // namespace
} // namespace Drune
