#pragma once

#include "framework/behaviour/Node.h"

namespace Drune::BehaviourTree {

/// Hands a fixed target to the movement nodes after it.
class SetMovementPositionNode : public NodeKind<SetMovementPositionNode, ActionNode> {
public:
    Vec3 moveToPosition{0.f};

protected:
    void OnStart() override;
    State OnUpdate() override { return State::Success; }
};

/// Logs its message when it starts and a line with the frame number when ticked, and reports `debugState`.
class DebugLogNode : public NodeKind<DebugLogNode, ActionNode> {
public:
    std::string message;
    State debugState = State::Success;

protected:
    void OnStart() override;
    State OnUpdate() override;
};

} // namespace Drune::BehaviourTree
