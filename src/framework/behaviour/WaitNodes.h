#pragma once

#include "framework/behaviour/Node.h"

namespace Drune::BehaviourTree {

/// Succeeds once more than `duration` seconds of game time have passed since it started. A blackboard value under
/// `waitValueKey` replaces the duration.
class WaitNode : public NodeKind<WaitNode, ActionNode> {
public:
    float duration = 1.f;
    std::string waitValueKey;
    float _startTime = 0.f;

protected:
    void OnStart() override;
    State OnUpdate() override;
};

/// Waits for the blackboard flag under `waitUntilValueKey`, such as the gather moment of a harvesting animation, and
/// takes the flag and the interactor's animation event handler away when it comes.
class WaitUntilNode : public NodeKind<WaitUntilNode, ActionNode> {
public:
    std::string waitUntilValueKey;
    float _elapsed = 0.f;

protected:
    void OnStart() override { _elapsed = 0.f; }
    State OnUpdate() override;
};

} // namespace Drune::BehaviourTree
