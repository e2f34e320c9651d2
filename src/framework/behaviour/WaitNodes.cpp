/*
 * Leaf nodes that hold up a sequence until a time has passed or a blackboard flag is true.
 */
#include "framework/behaviour/WaitNodes.h"

#include "engine/core/Time.h"
#include "framework/behaviour/BTData.h"
#include "framework/interaction/AnimationEventHandler.h"
#include "framework/interaction/BaseInteractor.h"

namespace Drune::BehaviourTree {

void WaitNode::OnStart() {
    _startTime = Time::Now();
    // The stored type must be exactly `float`; an int or double reads as null and leaves the
    // duration as it was.
    if (const float* value = data ? data->Read<float>(waitValueKey) : nullptr)
        duration = *value;
}

Node::State WaitNode::OnUpdate() {
    return Time::Now() - _startTime > duration ? State::Success : State::Running;
}

Node::State WaitUntilNode::OnUpdate() {
    const bool* flag = data ? data->Read<bool>(waitUntilValueKey) : nullptr;
    if (!flag || !*flag) {
        _elapsed += Time::Delta();
        return State::Running;
    }
    if (data->Interactor)
        if (auto* handler = data->Interactor->Object().Get<InteractionSystem::AnimationEventHandler>())
            DestroyComponent(handler);
    // Erased so that a later run of the node waits for a new flag.
    data->Blackboard.erase(waitUntilValueKey);
    return State::Success;
}

} // namespace Drune::BehaviourTree
