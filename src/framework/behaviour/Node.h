#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Drune {
class CharacterMain;
}

namespace Drune::BehaviourTree {
using namespace Engine;

class BTData;

/// One step of an interaction's behaviour tree. Trees are designer assets: a running interaction ticks its own clone,
/// so nothing here ever changes a template.
class Node {
public:
    /// `Running` is also the state of a node that has never been ticked.
    enum class State { Running = 0, Success = 1, Failure = 2, Interrupted = 3 };

    State state = State::Running;
    /// `OnStart` has run and the node has not stopped since.
    bool started = false;
    // Editor data of the visual tree editor; the engine never reads them.
    std::string guid;
    Vec2 position{0.f};
    std::string nodeName;
    std::string description;
    std::shared_ptr<BTData> data;
    /// The character the node acts for, where a node needs one.
    Ref<CharacterMain> agent;
    /// A pending interrupt, consumed by the next tick.
    bool _interruptSignal = false;

    virtual ~Node() = default;

    /// A copy with the configured values; structural nodes clone their children as well.
    virtual std::shared_ptr<Node> Clone() const = 0;
    /// One tick: consumes a pending interrupt, or starts the node when stopped, updates it and stops it once it has
    /// finished.
    State Update();
    void SignalInterrupt() { _interruptSignal = true; }
    /// Stops the node without changing `state`, so that it starts afresh the next time it is ticked.
    virtual void InterruptNodeInternal();
    /// Replaces the children of a fresh copy by their clones; part of `Clone`.
    virtual void CloneChildren() {}

protected:
    Node() = default;
    Node(const Node&) = default;
    Node& operator=(const Node&) = default;

    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual State OnUpdate() = 0;
    /// Runs when the node is interrupted; structural nodes pass the interrupt on to their running children.
    virtual void OnInterrupt() {}
    /// A hook for nodes that hold something; the framework itself never calls it.
    virtual void OnDispose() {}

    static void InterruptIfRunning(Node* node);
};

ENUM_NAMES(Node::State, Running, Success, Failure, Interrupted)

/// Gives a node class its `Clone`: a copy of its fields, with the children cloned in turn.
template <class Self, class Base>
class NodeKind : public Base {
public:
    std::shared_ptr<Node> Clone() const override {
        auto copy = std::make_shared<Self>(static_cast<const Self&>(*this));
        copy->CloneChildren();
        return copy;
    }
};

/// A leaf that does the work.
class ActionNode : public Node {};

/// A node of ordered children.
class CompositeNode : public Node {
public:
    std::vector<std::shared_ptr<Node>> children;

    void CloneChildren() override;

protected:
    void OnInterrupt() override;
};

/// A node with one child, which every tree must give it.
class DecoratorNode : public Node {
public:
    std::shared_ptr<Node> child;

    void CloneChildren() override;

protected:
    void OnInterrupt() override;
};

/// The top of a tree: its result is its child's.
class RootNode : public NodeKind<RootNode, Node> {
public:
    std::shared_ptr<Node> child;

    void CloneChildren() override;

protected:
    State OnUpdate() override;
    void OnInterrupt() override;
};

} // namespace Drune::BehaviourTree
