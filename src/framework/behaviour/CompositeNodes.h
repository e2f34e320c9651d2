#pragma once

#include "framework/behaviour/Node.h"

namespace Drune::BehaviourTree {

/// Ticks its children in order until one does not fail; several can fail in one tick.
class SelectorNode : public NodeKind<SelectorNode, CompositeNode> {
public:
    int currentChildIndex = 0;

protected:
    void OnStart() override { currentChildIndex = 0; }
    State OnUpdate() override;
};

/// Ticks its children in order until one does not succeed; several can succeed in one tick.
class SequencerNode : public NodeKind<SequencerNode, CompositeNode> {
public:
    int currentChildIndex = 0;

protected:
    void OnStart() override { currentChildIndex = 0; }
    State OnUpdate() override;
};

} // namespace Drune::BehaviourTree
