/*
 * Resumes at the stored index, so a child that returned `Running` is ticked again without
 * repeating those before it.
 */
#include "framework/behaviour/CompositeNodes.h"

namespace Drune::BehaviourTree {

Node::State SelectorNode::OnUpdate() {
    if (children.empty())
        return State::Success;
    for (;;) {
        const State result = children[std::size_t(currentChildIndex)]->Update();
        if (result != State::Failure)
            return result;
        if (++currentChildIndex >= int(children.size()))
            return State::Failure;
    }
}

Node::State SequencerNode::OnUpdate() {
    if (children.empty())
        return State::Success;
    for (;;) {
        const State result = children[std::size_t(currentChildIndex)]->Update();
        if (result != State::Success)
            return result;
        // When three children succeed at once, the index reaches 3 and `Success` is returned in
        // that same tick.
        if (++currentChildIndex >= int(children.size()))
            return State::Success;
    }
}

} // namespace Drune::BehaviourTree
