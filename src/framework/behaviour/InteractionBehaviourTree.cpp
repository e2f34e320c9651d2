/*
 * Turns a template tree into a private running copy and drives it. `Clone` comes first, then
 * `Bind` gives the nodes their blackboard, and `Update` ticks from the root.
 */
#include "framework/behaviour/InteractionBehaviourTree.h"

#include "framework/behaviour/BTData.h"

namespace Drune::BehaviourTree {

std::shared_ptr<InteractionBehaviourTree> InteractionBehaviourTree::Clone() const {
    // This copies pointers, so the nodes and `_data` are shared at first. The nodes are replaced
    // below, while `_data` stays shared until `Bind`.
    auto copy = std::make_shared<InteractionBehaviourTree>(*this);
    copy->rootNode = rootNode ? rootNode->Clone() : nullptr;
    copy->nodes.clear();
    Traverse(copy->rootNode, [&](const std::shared_ptr<Node>& node) { copy->nodes.push_back(node); });
    return copy;
}

void InteractionBehaviourTree::Bind(std::shared_ptr<BTData> data) {
    _data = std::move(data);
    Traverse(rootNode, [&](const std::shared_ptr<Node>& node) { node->data = _data; });
}

Node::State InteractionBehaviourTree::Update() {
    if (rootNode)
        treeState = rootNode->Update();
    if (_data)
        _data->ClearRemovedSubjects();
    return treeState;
}

void InteractionBehaviourTree::Dispose() {
    if (_data)
        _data->Dispose();
}

void InteractionBehaviourTree::Traverse(const std::shared_ptr<Node>& node,
                                        const std::function<void(const std::shared_ptr<Node>&)>& visit) {
    if (!node)
        return;
    visit(node);
    for (const std::shared_ptr<Node>& child : GetChildren(*node))
        Traverse(child, visit);
}

// A new kind of node with children has to be added here. Otherwise it passes for a leaf, and
// `Bind` leaves the nodes below it without data.
std::vector<std::shared_ptr<Node>> InteractionBehaviourTree::GetChildren(const Node& node) {
    if (const auto* decorator = dynamic_cast<const DecoratorNode*>(&node))
        return decorator->child ? std::vector{decorator->child} : std::vector<std::shared_ptr<Node>>{};
    if (const auto* root = dynamic_cast<const RootNode*>(&node))
        return root->child ? std::vector{root->child} : std::vector<std::shared_ptr<Node>>{};
    if (const auto* composite = dynamic_cast<const CompositeNode*>(&node))
        return composite->children;
    return {};
}

} // namespace Drune::BehaviourTree
