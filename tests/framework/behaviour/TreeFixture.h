#pragma once

#include "framework/behaviour/BTData.h"
#include "framework/behaviour/InteractionBehaviourTree.h"

#include <algorithm>
#include <functional>

namespace Drune::BehaviourTree {

using S = Node::State;

struct ProbeCounts {
    int starts = 0;
    int stops = 0;
    int updates = 0;
    int interrupts = 0;
};

/// A leaf that plays its script, one result a tick (the last one repeats), and counts its hooks. Clones share the
/// counts, so a test reads what the clone of a template did.
class Probe : public NodeKind<Probe, ActionNode> {
public:
    std::vector<State> script{State::Success};
    std::shared_ptr<ProbeCounts> counts = std::make_shared<ProbeCounts>();
    std::function<void(Probe&)> whileUpdating;

protected:
    void OnStart() override { ++counts->starts; }
    void OnStop() override { ++counts->stops; }
    void OnInterrupt() override { ++counts->interrupts; }
    State OnUpdate() override {
        const State result = script[std::min(std::size_t(counts->updates), script.size() - 1)];
        ++counts->updates;
        if (whileUpdating)
            whileUpdating(*this);
        return result;
    }
};

inline std::shared_ptr<Probe> MakeProbe(std::vector<S> script) {
    auto probe = std::make_shared<Probe>();
    probe->script = std::move(script);
    return probe;
}

template <class T>
std::shared_ptr<T> MakeComposite(std::vector<std::shared_ptr<Node>> children) {
    auto node = std::make_shared<T>();
    node->children = std::move(children);
    return node;
}

template <class T>
std::shared_ptr<T> MakeDecorator(std::shared_ptr<Node> child) {
    auto node = std::make_shared<T>();
    node->child = std::move(child);
    return node;
}

/// A template tree with that node under its root.
inline InteractionBehaviourTree MakeTree(std::shared_ptr<Node> top) {
    InteractionBehaviourTree tree;
    tree.rootNode = MakeDecorator<RootNode>(std::move(top));
    return tree;
}

} // namespace Drune::BehaviourTree
