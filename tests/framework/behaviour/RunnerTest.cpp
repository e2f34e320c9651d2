/*
 * Behaviour trees are driven here by a real runner on a scene object, frame by frame, and judged
 * by what their nodes counted, logged or left in the data. Run clones a template tree, binds the
 * clone to fresh data that already holds one subject, and hands it to a new runner on the actor.
 * Because the clone is what ticks, tests look at it through the shared counts of a Probe, through
 * the runner's Tree or through _data. Probes also carry callbacks that destroy, detach or change
 * things in the middle of a tick.
 */
#include "engine/animation/Animator.h"
#include "framework/behaviour/BehaviourTreeRunner.h"
#include "framework/behaviour/CompositeNodes.h"
#include "framework/behaviour/TreeFixture.h"
#include "framework/behaviour/UtilityNodes.h"
#include "framework/behaviour/WaitNodes.h"
#include "framework/interaction/AnimationEventHandler.h"
#include "framework/interaction/BaseInteractable.h"
#include "framework/interaction/BaseInteractor.h"
#include "support/EngineTest.h"

namespace Drune::BehaviourTree {
namespace {

using InteractionSystem::AnimationEventHandler;

// Counts the calls and then forwards to the base class, so the real disposal still takes place and
// a test can see that it happened once.
class DisposeCounter : public BTData {
public:
    using BTData::BTData;
    void Dispose() override {
        ++disposals;
        BTData::Dispose();
    }
    int disposals = 0;
};

class RunnerTest : public EngineTest {
protected:
    /// A runner on the interactor with a clone of the tree, bound to fresh data that holds the subject.
    BehaviourTreeRunner& Run(const InteractionBehaviourTree& tree) {
        // The template is left untouched by the run, which lets a test compare it with the clone
        // afterwards.
        auto clone = tree.Clone();
        // Each call replaces _data, so after a second Run it refers to the data of the latest tree
        // only.
        _data = std::make_shared<DisposeCounter>(_interactor);
        _data->AddInteractable(_subject);
        clone->Bind(_data);
        BehaviourTreeRunner& runner = _actor.Add<BehaviourTreeRunner>();
        runner.Setup(clone);
        return runner;
    }

    // Members are initialised in the order of declaration, so each object has to stand above the
    // component that is added to it.
    SceneObject& _actor = NewObject("Actor");
    InteractionSystem::BaseInteractor& _interactor = _actor.Add<InteractionSystem::BaseInteractor>();
    SceneObject& _thing = NewObject("Thing");
    InteractionSystem::BaseInteractable& _subject = _thing.Add<InteractionSystem::BaseInteractable>();
    std::shared_ptr<DisposeCounter> _data;
};

TEST_F(RunnerTest, ARunnerTicksItsTreeOnceAFrameAndRestartsItWhenItFinishes) {
    // Ticks 1 and 2 are the first run, 3 and 4 the second, and tick 5 opens the third, which gives
    // five updates but three starts.
    const auto probe = MakeProbe({S::Running, S::Success, S::Running, S::Success, S::Running});
    Run(MakeTree(probe));
    RunFrames(5);
    EXPECT_EQ(probe->counts->updates, 5);
    EXPECT_EQ(probe->counts->starts, 3);
}

/// A tick that ends its own interaction: the runner, the subject's object and the tree all stay whole until the
/// frame's end, and the runner's end disposes the data.
TEST_F(RunnerTest, ARunnerDestroyedDuringItsTickFinishesTheTickAndDisposesItsData) {
    // Declared empty ahead of the probes because their callbacks capture it by reference; it is
    // assigned once Run returns, before the first frame ticks.
    Ref<BehaviourTreeRunner> runner;
    bool subjectReadable = false;
    const auto destroyer = MakeProbe({S::Success});
    destroyer->whileUpdating = [&](Probe&) {
        DestroyComponent(runner);
        Destroy(_thing);
    };
    const auto reader = MakeProbe({S::Running});
    // The reader comes after the destroyer in the sequence, so it runs in the same tick with both
    // destructions already asked for, and both references must still hold.
    reader->whileUpdating = [&](Probe& self) { subjectReadable = self.data->Subjects[0] && runner; };
    runner = Run(MakeTree(MakeComposite<SequencerNode>({destroyer, reader})));

    RunFrames();
    EXPECT_TRUE(subjectReadable);
    EXPECT_EQ(reader->counts->updates, 1);
    EXPECT_FALSE(runner);
    // The entry stays in the list after the frame, but its reference has become empty.
    EXPECT_FALSE(_data->Subjects[0]);
    EXPECT_EQ(_data->disposals, 1);
}

TEST_F(RunnerTest, ATreeTakenFromItsRunnerDuringItsTickFinishesTheTick) {
    Ref<BehaviourTreeRunner> runner;
    const auto taker = MakeProbe({S::Success});
    // The runner lets go of its tree while that tree is still ticking. The next node must run all
    // the same, and the second frame must tick nothing, hence one update for each probe over two
    // frames.
    taker->whileUpdating = [&](Probe&) { runner->Setup(nullptr); };
    const auto next = MakeProbe({S::Success});
    runner = Run(MakeTree(MakeComposite<SequencerNode>({taker, next})));
    RunFrames(2);
    EXPECT_EQ(next->counts->updates, 1);
    EXPECT_EQ(taker->counts->updates, 1);
}

TEST_F(RunnerTest, ASubjectRemovedLaterStaysForTheRestOfTheTick) {
    SceneObject& other = NewObject("Other");
    auto& second = other.Add<InteractionSystem::BaseInteractable>();
    std::vector<std::size_t> seen;
    const auto remover = MakeProbe({S::Success});
    // On the first tick one subject is removed directly and the other by interrupting its
    // interactions. The counter still sees 2 in that tick and 0 in the next one.
    remover->whileUpdating = [&](Probe& self) {
        if (self.counts->updates == 1) {
            self.data->RemoveInteractable(Ref(_subject), false);
            second.InterruptInteractions();
        }
    };
    const auto counter = MakeProbe({S::Success});
    counter->whileUpdating = [&](Probe& self) { seen.push_back(self.data->Subjects.size()); };
    Run(MakeTree(MakeComposite<SequencerNode>({remover, counter})));
    // Run has already added _subject, so this makes two; adding the same subject again is refused
    // and reported by false.
    EXPECT_TRUE(_data->AddInteractable(second));
    EXPECT_FALSE(_data->AddInteractable(second));

    RunFrames(2);
    EXPECT_EQ(seen, (std::vector<std::size_t>{2, 0}));
}

TEST_F(RunnerTest, DisposedDataNoLongerHearsItsSubjectsInterrupted) {
    Run(MakeTree(MakeProbe({S::Running})));
    // After disposal an interruption no longer reaches the data, so the subject that would
    // otherwise be dropped by the next tick is still listed.
    _data->Dispose();
    _subject.InterruptInteractions();
    RunFrames();
    EXPECT_EQ(_data->Subjects.size(), 1u);
}

TEST_F(RunnerTest, AWaitEndsOnlyOnceMoreThanItsDurationHasPassed) {
    auto wait = std::make_shared<WaitNode>();
    // With a duration of zero the first tick has waited exactly 0 seconds, which is not more than
    // 0, so the node needs a second frame to succeed.
    wait->duration = 0.f;
    Run(MakeTree(wait));
    // The template's node never ticks, so the state is read from the copy in the runner's tree.
    // The cast to a reference throws if another kind of node stands at that index.
    const auto& copy = dynamic_cast<WaitNode&>(*_actor.Get<BehaviourTreeRunner>()->Tree->nodes[1]);
    RunFrames();
    EXPECT_EQ(copy.state, S::Running);
    RunFrames();
    EXPECT_EQ(copy.state, S::Success);
}

TEST_F(RunnerTest, AWaitTakesItsDurationFromTheBlackboard) {
    auto wait = std::make_shared<WaitNode>();
    wait->waitValueKey = "gatherDuration";
    BehaviourTreeRunner& runner = Run(MakeTree(wait));
    // Set after binding but before the first frame, so the value is there when the node first
    // ticks.
    _data->Blackboard["gatherDuration"] = 0.5f;
    RunFrames();
    const float start = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return runner.Tree->treeState == S::Success; }));
    EXPECT_GT(Time::Now() - start, 0.5f);
    // The wait may overshoot by the one frame that notices the end; the extra hundredth of a frame
    // leaves room for rounding.
    EXPECT_LE(Time::Now() - start, 0.5f + Time::FrameStep * 1.01f);
    // The blackboard value applies to the running copy, and the template keeps its own duration.
    EXPECT_EQ(wait->duration, 1.f);
}

TEST_F(RunnerTest, AWaitForTheGatherMomentTakesTheFlagAndTheHandlerAway) {
    auto waitUntil = std::make_shared<WaitUntilNode>();
    waitUntil->waitUntilValueKey = AnimationEventHandler::ResourceGatherMomentFlagKey;
    BehaviourTreeRunner& runner = Run(MakeTree(waitUntil));
    auto& handler = _actor.Add<AnimationEventHandler>();
    handler.Setup(_data);
    // Without the event the flag is missing, and the node goes on waiting however many frames
    // pass.
    RunFrames(3);
    EXPECT_EQ(runner.Tree->treeState, S::Running);

    handler.OnResourceGatherMoment();
    RunFrames();
    EXPECT_EQ(runner.Tree->treeState, S::Success);
    // The key is spelled out here instead of using the constant, which pins its text as well as
    // its removal.
    EXPECT_FALSE(_data->Blackboard.contains("RESOURCE_GATHERED"));
    EXPECT_EQ(_actor.Get<AnimationEventHandler>(), nullptr);
}

TEST_F(RunnerTest, TheGatherMomentComesFromAnAnimationEventByName) {
    _actor.Add<Animator>().AddState(AnimationClip("Chop", 0.5f, Wrap::Loop)
                                        .EventAt(0.1f, "Footstep")
                                        .EventAt(0.3f, AnimationEventHandler::ResourceGatherMomentEvent));
    Run(MakeTree(MakeProbe({S::Running})));
    _actor.Add<AnimationEventHandler>().Setup(_data);
    // After 0.2 seconds only the event at 0.1 has fired, and it must not raise the flag; after 0.4
    // the one at 0.3 has.
    RunSeconds(0.2f);
    EXPECT_FALSE(_data->Blackboard.contains("RESOURCE_GATHERED"));
    RunSeconds(0.2f);
    EXPECT_EQ(*_data->Read<bool>("RESOURCE_GATHERED"), true);
}

TEST_F(RunnerTest, UtilityNodesLogAndSetTheMovementTarget) {
    auto log = std::make_shared<DebugLogNode>();
    log->message = "chest";
    log->debugState = S::Failure;
    auto target = std::make_shared<SetMovementPositionNode>();
    target->moveToPosition = Vec3(1.f, 2.f, 3.f);
    // A selector stops at its first success, so the log node behind the target is not reached in
    // this tree.
    const BehaviourTreeRunner& runner = Run(MakeTree(MakeComposite<SelectorNode>({target, log})));
    RunFrames();
    EXPECT_EQ(_data->moveToPosition, Vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(runner.Tree->treeState, S::Success);

    target->moveToPosition = Vec3(0.f);
    // This adds a second runner to the same actor. The first one ticks on, but its selector still
    // succeeds before the log, so each message is expected once.
    auto logFirst = Run(MakeTree(MakeComposite<SequencerNode>({log}))).Tree;
    RunFrames();
    EXPECT_EQ(logFirst->treeState, S::Failure);
    EXPECT_EQ(CountLogged("On Start : chest"), 1);
    EXPECT_EQ(CountLogged("Debug node success at: "), 1);
}

} // namespace
} // namespace Drune::BehaviourTree
