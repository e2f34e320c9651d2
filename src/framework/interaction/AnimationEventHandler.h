#pragma once

#include "engine/scene/Component.h"

namespace Drune::BehaviourTree {
class BTData;
}

namespace Drune::InteractionSystem {
using namespace Engine;

/// Lives on a harvester while it strikes: the animation's gather moment, an event named after
/// `OnResourceGatherMoment` on an animator of the object, raises the blackboard flag that the tree waits for.
class AnimationEventHandler : public Component {
public:
    static constexpr const char* ResourceGatherMomentFlagKey = "RESOURCE_GATHERED";
    static constexpr const char* ResourceGatherMomentEvent = "OnResourceGatherMoment";

    void Setup(std::shared_ptr<BehaviourTree::BTData> data) { _data = std::move(data); }
    void OnResourceGatherMoment();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnimationEvent(const std::string& name);

    std::shared_ptr<BehaviourTree::BTData> _data;
};

} // namespace Drune::InteractionSystem
