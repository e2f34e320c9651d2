#pragma once

#include "framework/behaviour/Node.h"

#include <functional>

namespace Drune::BehaviourTree {

/// The behaviour tree of one kind of interaction. The asset is a template; each interaction runs a deep clone of it,
/// bound to blackboard data of its own.
class InteractionBehaviourTree {
public:
    std::shared_ptr<Node> rootNode;
    /// The root's last result.
    Node::State treeState = Node::State::Running;
    /// Every node of a clone, in pre-order.
    std::vector<std::shared_ptr<Node>> nodes;
    std::shared_ptr<BTData> _data;

    const std::shared_ptr<BTData>& Data() const { return _data; }

    /// A copy for one interaction, whose nodes are copies too; this tree and its nodes stay as they are.
    std::shared_ptr<InteractionBehaviourTree> Clone() const;
    /// Makes `data` the blackboard of the tree and of every node.
    void Bind(std::shared_ptr<BTData> data);
    /// One tick of the whole tree; subjects marked for removal during it leave at its end.
    Node::State Update();
    void Dispose();

    /// Visits `node` and then, in pre-order, everything below it.
    static void Traverse(const std::shared_ptr<Node>& node,
                         const std::function<void(const std::shared_ptr<Node>&)>& visit);
    /// The child of a decorator or the root (when set), the children of a composite, else none.
    static std::vector<std::shared_ptr<Node>> GetChildren(const Node& node);
};

} // namespace Drune::BehaviourTree
