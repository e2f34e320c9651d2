/*
 * Leaf nodes whose `OnStart` runs once per run: a log node set to report `Running` repeats its
 * tick line but not its message.
 */
#include "framework/behaviour/UtilityNodes.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/behaviour/BTData.h"

namespace Drune::BehaviourTree {

void SetMovementPositionNode::OnStart() {
    if (data)
        data->moveToPosition = moveToPosition;
}

void DebugLogNode::OnStart() {
    Log::Info("On Start : {}", message);
}

Node::State DebugLogNode::OnUpdate() {
    Log::Info("Debug node success at: {}", Time::FrameCount());
    return debugState;
}

} // namespace Drune::BehaviourTree
