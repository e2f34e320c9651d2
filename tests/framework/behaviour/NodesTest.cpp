/*
 * Ticks small behaviour trees built from scripted probes and checks what they return and how often
 * each probe was updated, started, stopped or interrupted. The rows of `Cases` share one test,
 * which clones a template, binds data to the clone and updates it once for each expected result. A
 * probe's counts are shared between template and clone, so they can be read through either, but a
 * signal must go to the clone's probe because that is the one that runs. The remaining tests look
 * at single nodes, at cloning and at child lookup.
 */
#include "framework/behaviour/CompositeNodes.h"
#include "framework/behaviour/RepeatNodes.h"
#include "framework/behaviour/TreeFixture.h"
#include "framework/interaction/InterruptNodes.h"

#include <gtest/gtest.h>

namespace Drune::BehaviourTree {
namespace {

using Probes = std::vector<std::shared_ptr<Probe>>;
using Mode = RepeatNode::RepeatMode;

// One row of the table: a tree, what it returns tick by tick, and what its probes counted by the
// end. The last two fields have defaults, so a row can leave them out.
struct TreeCase {
    const char* name;
    /// Builds the template; the probes it makes go into the list, in order.
    std::function<std::shared_ptr<Node>(Probes&)> build;
    // One entry for each tick, so its length sets how many ticks run. It must not be empty,
    // because the last entry is also compared with `treeState`.
    std::vector<S> results;
    // By probe, in the order they were made. A shorter list leaves the remaining probes unchecked;
    // a longer one would index past them.
    std::vector<int> updates;
    /// Unchecked when empty.
    std::vector<int> starts = {};
    /// Runs before each tick, with its number.
    std::function<void(int, BTData&, Probes&)> before = {};
};

// `emplace_back` returns the stored pointer, so the list and the tree share one probe.
std::shared_ptr<Node> Probed(Probes& probes, std::vector<S> script) {
    return probes.emplace_back(MakeProbe(std::move(script)));
}

// With `Mode::NTimes` the default of -1 means no limit; the other modes are used without a count.
std::shared_ptr<Node> Repeat(Mode mode, std::shared_ptr<Node> child, int n = -1) {
    auto node = MakeDecorator<RepeatNode>(std::move(child));
    node->repeatMode = mode;
    node->n = n;
    return node;
}

// While it still has turns left the node reports success even if the child is running, so a
// running child gets one update in each of the first `times` ticks and none after.
std::shared_ptr<Node> ExecuteN(int times, std::shared_ptr<Node> child) {
    auto node = MakeDecorator<ExecuteNTimesNode>(std::move(child));
    node->nTimes = times;
    return node;
}

// The cases write only "Walking", so "Aggro" is a key with no entry on the blackboard, and that
// must not interrupt.
std::shared_ptr<Node> InterruptOnWalking(std::shared_ptr<Node> child) {
    auto node = MakeDecorator<InteractionSystem::FlagInterruptionNode>(std::move(child));
    node->flagKeys = {"Aggro", "Walking"};
    return node;
}

// Writes false on the other ticks, so the flag lasts a single tick. The comparison stores a real
// bool, which matters: a case below stores the int 1 under this key and expects no interrupt.
void SetWalkingOnTick(int tick, int wanted, BTData& data) {
    data.Blackboard["Walking"] = tick == wanted;
}

/// Points the list at the clone's probes, which share the counts of the template's.
void ToClones(Probes& probes, const InteractionBehaviourTree& clone) {
    // The shared `counts` pointer is what ties a copy to its template. Without this step, `before`
    // would signal template probes, which never tick.
    for (const std::shared_ptr<Node>& node : clone.nodes)
        if (const auto copy = std::dynamic_pointer_cast<Probe>(node))
            for (std::shared_ptr<Probe>& probe : probes)
                if (probe->counts == copy->counts)
                    probe = copy;
}

const TreeCase Cases[] = {
    {"an empty selector succeeds", [](Probes&) { return MakeComposite<SelectorNode>({}); }, {S::Success}, {}},
    {"an empty sequencer succeeds", [](Probes&) { return MakeComposite<SequencerNode>({}); }, {S::Success}, {}},
    {"a selector whose children all fail fails in one tick",
     [](Probes& p) {
         // Braces evaluate their elements from left to right, so probes enter the list in child
         // order and `updates` can be read in that order. The same holds for the other composites
         // here.
         return MakeComposite<SelectorNode>(
             {Probed(p, {S::Failure}), Probed(p, {S::Failure}), Probed(p, {S::Failure})});
     },
     {S::Failure},
     {1, 1, 1}},
    {"a selector stops at the first success",
     [](Probes& p) {
         return MakeComposite<SelectorNode>({Probed(p, {S::Success}), Probed(p, {S::Failure})});
     },
     {S::Success},
     {1, 0}},
    {"a selector stays on a running child",
     [](Probes& p) {
         // The failed first child is not asked again while the second is running: one update
         // against two.
         return MakeComposite<SelectorNode>({Probed(p, {S::Failure}), Probed(p, {S::Running, S::Success})});
     },
     {S::Running, S::Success},
     {1, 2}},
    {"a sequencer stops at the first failure",
     [](Probes& p) {
         return MakeComposite<SequencerNode>(
             {Probed(p, {S::Success}), Probed(p, {S::Failure}), Probed(p, {S::Success})});
     },
     {S::Failure},
     {1, 1, 0}},
    {"a finished sequencer starts again from its first child",
     [](Probes& p) {
         // Tick 0 runs both children, tick 1 only the second, which finishes the sequence, and
         // tick 2 both again. That makes 1 + 1 = 2 updates for the first and 3 for the second,
         // with two starts each.
         return MakeComposite<SequencerNode>(
             {Probed(p, {S::Success}), Probed(p, {S::Running, S::Success, S::Running})});
     },
     {S::Running, S::Success, S::Running},
     {2, 3},
     {2, 2}},
    {"repeating n times counts failures as finishes",
     [](Probes& p) {
         // One finish is counted in each tick, and the node reports running until the third,
         // whatever the child returned.
         return Repeat(Mode::NTimes, Probed(p, {S::Success, S::Failure, S::Success}), 3);
     },
     {S::Running, S::Running, S::Success},
     {3}},
    {"repeating n times waits for a running child",
     [](Probes& p) {
         // The running tick is not counted as a finish, so even n = 1 takes two ticks.
         return Repeat(Mode::NTimes, Probed(p, {S::Running, S::Success}), 1);
     },
     {S::Running, S::Success},
     {2}},
    {"repeating with the default n never ends",
     [](Probes& p) {
         return Repeat(Mode::NTimes, Probed(p, {S::Success, S::Failure}));
     },
     std::vector<S>(8, S::Running),
     {8}},
    {"repeating until success",
     [](Probes& p) {
         return Repeat(Mode::UntilSuccess, Probed(p, {S::Failure, S::Running, S::Success}));
     },
     {S::Running, S::Running, S::Success},
     {3}},
    {"repeating until failure",
     [](Probes& p) {
         // The child's failure is the goal here, so the node turns it into success.
         return Repeat(Mode::UntilFailure, Probed(p, {S::Success, S::Running, S::Failure}));
     },
     {S::Running, S::Running, S::Success},
     {3}},
    {"repeating forever",
     [](Probes& p) {
         return Repeat(Mode::Infinite, Probed(p, {S::Success, S::Failure}));
     },
     {S::Running, S::Running, S::Running},
     {3},
     {3}},
    {"executing zero times never ticks the child",
     [](Probes& p) { return ExecuteN(0, Probed(p, {S::Running})); },
     {S::Success, S::Success},
     {0}},
    {"executing n times ticks the child n times over the tree's life",
     [](Probes& p) { return ExecuteN(2, Probed(p, {S::Running})); },
     {S::Success, S::Success, S::Success, S::Success},
     {2}},
    {"executing n times reports an interrupted child for good",
     [](Probes& p) { return ExecuteN(5, Probed(p, {S::Running})); },
     {S::Success, S::Success, S::Interrupted, S::Interrupted},
     {1},
     {1},
     [](int tick, BTData&, Probes& p) {
         // Tick 0 updates the child once. On tick 1 the child uses up the signal without an update
         // and the node still reports success; from tick 2 on it reports the interrupt and leaves
         // the child alone, though only two of its five turns are used.
         if (tick == 1)
             p[0]->SignalInterrupt();
     }},
    {"an interrupt stops the running leaves without updating them, and they start afresh",
     [](Probes& p) {
         // The whole sequencer is interrupted on tick 1, so tick 2 begins again at the first
         // child: two updates and two starts for both probes, and none on tick 1.
         return InterruptOnWalking(MakeComposite<SequencerNode>({Probed(p, {S::Success}), Probed(p, {S::Running})}));
     },
     {S::Running, S::Interrupted, S::Running},
     {2, 2},
     {2, 2},
     [](int tick, BTData& data, Probes&) { SetWalkingOnTick(tick, 1, data); }},
    {"a flag that is not a bool interrupts nothing",
     [](Probes& p) { return InterruptOnWalking(Probed(p, {S::Running})); },
     {S::Running, S::Running},
     {2},
     {1},
     [](int, BTData& data, Probes&) { data.Blackboard["Walking"] = 1; }},
    {"a composite passes an interrupt up and goes on with the same child",
     [](Probes& p) {
         // Here only the second child is signalled, so the sequencer keeps its place. The first
         // child is not run again, while the second starts anew on tick 2 and ends the sequence.
         return MakeComposite<SequencerNode>({Probed(p, {S::Success}), Probed(p, {S::Running, S::Success})});
     },
     {S::Running, S::Interrupted, S::Success},
     {1, 2},
     {1, 2},
     [](int tick, BTData&, Probes& p) {
         if (tick == 1)
             p[1]->SignalInterrupt();
     }},
};

TEST(NodesTest, TreesTickAsTheirNodesSay) {
    for (const TreeCase& test : Cases) {
        Probes probes;
        const InteractionBehaviourTree tree = MakeTree(test.build(probes));
        const std::shared_ptr<InteractionBehaviourTree> clone = tree.Clone();
        // Has to come before the ticks, because `before` writes to the blackboard through
        // `Data()`.
        clone->Bind(std::make_shared<BTData>(nullptr));
        ToClones(probes, *clone);
        std::vector<S> results;
        for (int tick = 0; tick < int(test.results.size()); ++tick) {
            // An empty `std::function` throws when called, and rows without a hook leave it empty.
            if (test.before)
                test.before(tick, *clone->Data(), probes);
            results.push_back(clone->Update());
        }
        EXPECT_EQ(results, test.results) << test.name;
        EXPECT_EQ(clone->treeState, test.results.back()) << test.name;
        for (std::size_t i = 0; i < test.updates.size(); ++i)
            EXPECT_EQ(probes[i]->counts->updates, test.updates[i]) << test.name << ", probe " << i;
        for (std::size_t i = 0; i < test.starts.size(); ++i)
            EXPECT_EQ(probes[i]->counts->starts, test.starts[i]) << test.name << ", probe " << i;
    }
}

TEST(NodesTest, AnInterruptedNodeSkipsItsUpdateOnceAndStartsAfresh) {
    const std::shared_ptr<Probe> probe = MakeProbe({S::Running, S::Success});
    EXPECT_EQ(probe->Update(), S::Running);
    probe->SignalInterrupt();
    EXPECT_EQ(probe->Update(), S::Interrupted);
    EXPECT_FALSE(probe->started);
    // The signal is used up by the update that reports it; otherwise the next update would be
    // interrupted again.
    EXPECT_FALSE(probe->_interruptSignal);
    EXPECT_EQ(probe->counts->updates, 1);
    EXPECT_EQ(probe->counts->interrupts, 1);

    EXPECT_EQ(probe->Update(), S::Success);
    EXPECT_EQ(probe->counts->starts, 2);
    // From the success just above: being interrupted counts under `interrupts` and not as a stop.
    EXPECT_EQ(probe->counts->stops, 1);
    EXPECT_FALSE(probe->started);
}

TEST(NodesTest, AnInterruptReachesAChildThatNeverRan) {
    Probes probes;
    const auto sequencer = MakeComposite<SequencerNode>({Probed(probes, {S::Running}), Probed(probes, {S::Success})});
    // The first child is left running, so the second has not been updated when the signal comes.
    sequencer->Update();
    sequencer->SignalInterrupt();
    sequencer->Update();
    EXPECT_EQ(probes[0]->counts->interrupts, 1);
    EXPECT_EQ(probes[1]->counts->interrupts, 1);
    // The second probe was told of the interrupt but never updated, so its state does not turn to
    // interrupted.
    EXPECT_EQ(probes[1]->state, S::Running);
}

TEST(NodesTest, AClonedTreeHasCopiesOfEveryNodeInPreOrderAndLeavesTheTemplateAlone) {
    Probes probes;
    // Kept in a variable so that the end of the test can check that this template node was not
    // touched.
    const auto repeat = Repeat(Mode::NTimes, Probed(probes, {S::Success}), 2);
    InteractionBehaviourTree tree = MakeTree(MakeComposite<SelectorNode>({Probed(probes, {S::Failure}), repeat}));
    tree.rootNode->nodeName = "Root";

    const std::shared_ptr<InteractionBehaviourTree> clone = tree.Clone();
    const auto data = std::make_shared<BTData>(nullptr);
    clone->Bind(data);
    // Stops the test on a mismatch, since the lines below index into the list. In pre-order the
    // five are root, selector, failing probe, repeat and the repeat's own probe.
    ASSERT_EQ(clone->nodes.size(), 5u);
    EXPECT_NE(dynamic_cast<RootNode*>(clone->nodes[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<SelectorNode*>(clone->nodes[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<Probe*>(clone->nodes[2].get()), nullptr);
    const auto* repeatCopy = dynamic_cast<RepeatNode*>(clone->nodes[3].get());
    ASSERT_NE(repeatCopy, nullptr);
    EXPECT_EQ(repeatCopy->n, 2);
    EXPECT_EQ(clone->nodes[0]->nodeName, "Root");
    EXPECT_EQ(clone->Data(), data);
    std::vector<std::shared_ptr<Node>> templateNodes;
    // The template's own `nodes` list stays empty, so its nodes are collected by walking from the
    // root. The walk uses the same order as the clone's list, which lets the loop compare them by
    // index.
    InteractionBehaviourTree::Traverse(tree.rootNode, [&](const auto& node) { templateNodes.push_back(node); });
    for (std::size_t i = 0; i < clone->nodes.size(); ++i) {
        EXPECT_NE(clone->nodes[i], templateNodes[i]);
        EXPECT_EQ(clone->nodes[i]->data, data);
        EXPECT_EQ(templateNodes[i]->data, nullptr);
    }

    // The selector passes its failing probe and reaches the repeat, whose child finishes once out
    // of two, so the tree is still running with a count of 1.
    EXPECT_EQ(clone->Update(), S::Running);
    EXPECT_EQ(repeatCopy->totalRepeatCount, 1);
    EXPECT_EQ(repeat->state, S::Running);
    EXPECT_FALSE(repeat->started);
    // The clone has counted one finish by now, so a zero here shows that the counter is not
    // shared.
    EXPECT_EQ(dynamic_cast<RepeatNode&>(*repeat).totalRepeatCount, 0);
    EXPECT_TRUE(tree.nodes.empty());
}

TEST(NodesTest, ChildrenAreThoseOfDecoratorsRootsAndComposites) {
    const auto leaf = MakeProbe({S::Success});
    EXPECT_EQ(InteractionBehaviourTree::GetChildren(*MakeDecorator<RootNode>(leaf)).size(), 1u);
    // A decorator without a child gives an empty list, not a list holding a null.
    EXPECT_EQ(InteractionBehaviourTree::GetChildren(*MakeDecorator<RepeatNode>(nullptr)).size(), 0u);
    // The same leaf given twice counts twice; children are not merged.
    EXPECT_EQ(InteractionBehaviourTree::GetChildren(*MakeComposite<SequencerNode>({leaf, leaf})).size(), 2u);
    EXPECT_EQ(InteractionBehaviourTree::GetChildren(*leaf).size(), 0u);
}

} // namespace
} // namespace Drune::BehaviourTree
