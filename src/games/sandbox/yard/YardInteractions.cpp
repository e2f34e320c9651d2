/*
 * Builds the behaviour trees that drive the yard's interactions and registers the configs and the
 * token they go by. A transfer is a single tick node, while a harvest is a sequence of steps under
 * an interrupt. Both pass through the same helper, which puts them under a root node. Each call
 * makes new nodes, so two trees share no running state.
 */
#include "games/sandbox/yard/YardInteractions.h"

#include "engine/assets/Assets.h"
#include "framework/behaviour/CompositeNodes.h"
#include "framework/behaviour/WaitNodes.h"
#include "framework/characters/CharacterMain.h"
#include "framework/interaction/AnimationEventHandler.h"
#include "framework/interaction/HarvestNodes.h"
#include "framework/interaction/InteractionConfig.h"
#include "framework/interaction/InteractionTickNode.h"
#include "framework/interaction/InterruptNodes.h"

namespace Yard::YardInteractions {
namespace {

using namespace Drune::BehaviourTree;
using namespace Drune::InteractionSystem;

template <class T>
std::shared_ptr<T> Composite(std::vector<std::shared_ptr<Node>> children) {
    auto node = std::make_shared<T>();
    node->children = std::move(children);
    return node;
}

std::shared_ptr<InteractionBehaviourTree> TreeOf(std::shared_ptr<Node> top) {
    auto tree = std::make_shared<InteractionBehaviourTree>();
    auto root = std::make_shared<RootNode>();
    root->child = std::move(top);
    tree->rootNode = std::move(root);
    return tree;
}

} // namespace

void Register() {
    // The three kinds get identical default configs and differ only in the name they are
    // registered under.
    for (std::string_view kind : {Deposit, Withdraw, Harvest})
        Engine::Assets::Register<InteractionConfig>(std::string(kind), [] { return InteractionConfig(); });
    Engine::Assets::Register<InteractionToken>(std::string(WorkToken), [] { return InteractionToken(); });
}

std::shared_ptr<InteractionBehaviourTree> TransferTree() {
    return TreeOf(std::make_shared<InteractionTickNode>());
}

std::shared_ptr<InteractionBehaviourTree> HarvestTree() {
    auto gathered = std::make_shared<WaitUntilNode>();
    // The wait ends on the flag of the gather moment, so the yield follows the swing's animation
    // and not a fixed delay.
    gathered->waitUntilValueKey = AnimationEventHandler::ResourceGatherMomentFlagKey;
    // The selector tries the tool first. The empty sequence is the fallback that has nothing to
    // do, so a harvest that picks up no tool can still go on.
    auto toolOrBareHands =
        Composite<SelectorNode>({std::make_shared<PickupHarvestTool>(), Composite<SequencerNode>({})});
    auto take = std::make_shared<TransferItems>();
    take->withrawAmountFromEachSourceSeparately = true;
    // The interruption is the parent of the sequence and not a step in it, so it covers the
    // harvest from choosing the subjects to taking the yield.
    auto interrupt = std::make_shared<CharacterFlagInterruptions>();
    interrupt->blockingFlags = {Drune::CharacterMain::CharacterFlags::Attacking,
                                Drune::CharacterMain::CharacterFlags::Walking};
    interrupt->child = Composite<SequencerNode>({std::make_shared<SelectHarvestSubjects>(), toolOrBareHands,
                                                 std::make_shared<UseHarvestTool>(), gathered, take});
    return TreeOf(interrupt);
}

} // namespace Yard::YardInteractions
