#include "framework/interaction/AnimationEventHandler.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "framework/behaviour/BTData.h"

namespace Drune::InteractionSystem {

void AnimationEventHandler::OnResourceGatherMoment() {
    if (_data)
        _data->Blackboard[ResourceGatherMomentFlagKey] = true;
}

void AnimationEventHandler::OnEnable() {
    for (Animator* animator : Object().GetAllInChildren<Animator>())
        animator->OnEvent.Subscribe(this, &AnimationEventHandler::OnAnimationEvent);
}

void AnimationEventHandler::OnDisable() {
    for (Animator* animator : Object().GetAllInChildren<Animator>(Search::IncludeInactive))
        animator->OnEvent.Unsubscribe(this);
}

void AnimationEventHandler::OnAnimationEvent(const std::string& name) {
    if (name == ResourceGatherMomentEvent)
        OnResourceGatherMoment();
}

} // namespace Drune::InteractionSystem
