#pragma once

#include "framework/behaviour/Node.h"

namespace Drune::InteractionSystem {
using BehaviourTree::DecoratorNode;
using BehaviourTree::Node;
using BehaviourTree::NodeKind;

/// Interrupts its child on the tick in which its condition holds, so that the interrupt reaches the top of the tree
/// on that same tick.
class InterruptNode : public DecoratorNode {
public:
    virtual bool CheckInterruptionConditions() = 0;

protected:
    State OnUpdate() override;
};

/// Interrupts while any of its blackboard flags, such as a character flag of the harvester, is true.
class FlagInterruptionNode : public NodeKind<FlagInterruptionNode, InterruptNode> {
public:
    std::vector<std::string> flagKeys;

    /// A key that is absent or holds something other than a bool is skipped.
    bool CheckInterruptionConditions() override;
};

} // namespace Drune::InteractionSystem
