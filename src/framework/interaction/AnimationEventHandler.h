#pragma once

#include "engine/animation/Animator.h"

namespace Drune::BehaviourTree {
class BTData;
}

namespace Drune::InteractionSystem {
using namespace Engine;

/// Lives on a harvester while it strikes: the animation's gather moment, an event named "OnResourceGatherMoment" of the
/// animator on its object, raises the blackboard flag that the tree waits for.
class AnimationEventHandler : public Component, public AnimationEventReceiver {
public:
    static constexpr const char* ResourceGatherMomentFlagKey = "RESOURCE_GATHERED";
    static constexpr const char* ResourceGatherMomentEvent = "OnResourceGatherMoment";

    void Setup(std::shared_ptr<BehaviourTree::BTData> data) { _data = std::move(data); }
    void OnResourceGatherMoment();
    void OnAnimationEvent(const AnimationEvent& event) override;

private:
    std::shared_ptr<BehaviourTree::BTData> _data;
};

} // namespace Drune::InteractionSystem
