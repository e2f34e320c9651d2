#pragma once

#include "framework/behaviour/Node.h"

namespace Drune::BehaviourTree {

/// Runs its child again and again; the child restarts by itself after each finish.
class RepeatNode : public NodeKind<RepeatNode, DecoratorNode> {
public:
    enum class RepeatMode { Infinite = 0, NTimes = 1, UntilSuccess = 2, UntilFailure = 3 };

    RepeatMode repeatMode = RepeatMode::Infinite;
    /// Finishes counted in `NTimes` mode, successes and failures alike; -1 never ends.
    int n = -1;
    int totalRepeatCount = 0;

protected:
    void OnStart() override { totalRepeatCount = 0; }
    void OnStop() override { totalRepeatCount = 0; }
    State OnUpdate() override;
};

ENUM_NAMES(RepeatNode::RepeatMode, Infinite, NTimes, UntilSuccess, UntilFailure)

/// Ticks its child at most `nTimes` over the life of one cloned tree, once per tick of its own, and succeeds each
/// time. Once its child was interrupted it reports `Interrupted` for good.
class ExecuteNTimesNode : public NodeKind<ExecuteNTimesNode, DecoratorNode> {
public:
    int nTimes = 1;
    /// Never reset.
    int totalRepeatCount = 0;

protected:
    State OnUpdate() override;
};

} // namespace Drune::BehaviourTree
