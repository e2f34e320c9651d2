#include "framework/behaviour/BehaviourTreeRunner.h"

#include "framework/behaviour/BTData.h"

namespace Drune::BehaviourTree {

void BehaviourTreeRunner::OnFrame() {
    // Held for the tick, so that a node which ends the interaction or hands the runner another tree does not free the
    // nodes that are running.
    if (const std::shared_ptr<InteractionBehaviourTree> tree = Tree)
        tree->Update();
}

void BehaviourTreeRunner::OnDestroy() {
    if (Tree)
        Tree->Dispose();
}

} // namespace Drune::BehaviourTree
