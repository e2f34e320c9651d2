/*
 * Turns the matching animation event into a blackboard flag; other events are ignored, and nothing
 * is raised until Setup has supplied data.
 */
#include "framework/interaction/AnimationEventHandler.h"

#include "framework/behaviour/BTData.h"

namespace Drune::InteractionSystem {

void AnimationEventHandler::OnResourceGatherMoment() {
    if (_data)
        _data->Blackboard[ResourceGatherMomentFlagKey] = true;
}

void AnimationEventHandler::OnAnimationEvent(const AnimationEvent& event) {
    if (event.Name == ResourceGatherMomentEvent)
        OnResourceGatherMoment();
}

} // namespace Drune::InteractionSystem
