#pragma once

#include "framework/behaviour/Node.h"
#include "framework/characters/CharacterMain.h"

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

/// Interrupts while the interactor's character has any of the blocking flags, such as while it attacks.
class CharacterFlagInterruptions : public NodeKind<CharacterFlagInterruptions, InterruptNode> {
public:
    std::vector<CharacterMain::CharacterFlags> blockingFlags;
    Ref<CharacterMain> character;

    bool CheckInterruptionConditions() override;

protected:
    /// Finds the character on the interactor's object.
    void OnStart() override;
};

} // namespace Drune::InteractionSystem
