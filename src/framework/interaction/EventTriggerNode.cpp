/*
 * Raises a keyed event on each subject that still exists, then succeeds.
 */
#include "framework/interaction/EventTriggerNode.h"

#include "framework/behaviour/BTData.h"
#include "framework/interaction/BaseInteractable.h"

namespace Drune::InteractionSystem {

BehaviourTree::Node::State EventTriggerNode::OnUpdate() {
    // Walks a copy, so that a handler may change the subject list meanwhile.
    if (data)
        for (const Ref<BaseInteractable>& subject : std::vector(data->Subjects))
            if (subject)
                subject->TriggerInteractionEvent(_eventKey, *data);
    return State::Success;
}

} // namespace Drune::InteractionSystem
