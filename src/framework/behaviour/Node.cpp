#include "framework/behaviour/Node.h"

namespace Drune::BehaviourTree {

Node::State Node::Update() {
    if (_interruptSignal) {
        state = State::Interrupted;
        InterruptNodeInternal();
        return state;
    }
    if (!started) {
        _interruptSignal = false;
        OnStart();
        started = true;
    }
    state = OnUpdate();
    if (state == State::Success || state == State::Failure) {
        OnStop();
        started = false;
    }
    return state;
}

void Node::InterruptNodeInternal() {
    started = false;
    OnInterrupt();
    _interruptSignal = false;
}

/// A child that has never been ticked counts as running, and is interrupted too.
void Node::InterruptIfRunning(Node* node) {
    if (node && node->state == State::Running)
        node->InterruptNodeInternal();
}

void CompositeNode::OnInterrupt() {
    for (const std::shared_ptr<Node>& node : children)
        InterruptIfRunning(node.get());
}

void CompositeNode::CloneChildren() {
    for (std::shared_ptr<Node>& node : children)
        node = node->Clone();
}

void DecoratorNode::OnInterrupt() {
    InterruptIfRunning(child.get());
}

void DecoratorNode::CloneChildren() {
    if (child)
        child = child->Clone();
}

/// A tree without a child under its root is broken content, and does nothing.
Node::State RootNode::OnUpdate() {
    return child ? child->Update() : State::Failure;
}

void RootNode::OnInterrupt() {
    InterruptIfRunning(child.get());
}

void RootNode::CloneChildren() {
    if (child)
        child = child->Clone();
}

} // namespace Drune::BehaviourTree
