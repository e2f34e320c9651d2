/*
 * Decorators that tick their child at most once per tick of their own, so even a child that
 * finishes at once repeats on later ticks.
 */
#include "framework/behaviour/RepeatNodes.h"

namespace Drune::BehaviourTree {

Node::State RepeatNode::OnUpdate() {
    if (!child)
        return State::Failure;
    const State result = child->Update();
    if (result == State::Interrupted)
        return State::Interrupted;
    switch (repeatMode) {
    case RepeatMode::UntilFailure: return result == State::Failure ? State::Success : State::Running;
    case RepeatMode::UntilSuccess: return result == State::Success ? State::Success : State::Running;
    case RepeatMode::NTimes:
        if (result == State::Running)
            return State::Running;
        // With `n` at 3 the third finish succeeds. The count is raised before the comparison, so
        // an `n` of 0 is never met.
        return ++totalRepeatCount == n ? State::Success : State::Running;
    case RepeatMode::Infinite: break;
    }
    return State::Running;
}

Node::State ExecuteNTimesNode::OnUpdate() {
    if (nTimes <= 0)
        return State::Success;
    if (!child)
        return State::Failure;
    // The child is not ticked again from here, so its state stays `Interrupted`.
    if (child->state == State::Interrupted)
        return State::Interrupted;
    if (totalRepeatCount < nTimes) {
        child->Update();
        ++totalRepeatCount;
    }
    return State::Success;
}

} // namespace Drune::BehaviourTree
