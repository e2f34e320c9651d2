#pragma once

#include "framework/behaviour/Node.h"

namespace Drune::InteractionSystem {

/// Raises the keyed event of every subject, such as the hit of a tree being harvested.
class EventTriggerNode : public BehaviourTree::NodeKind<EventTriggerNode, BehaviourTree::ActionNode> {
public:
    std::string _eventKey;

protected:
    State OnUpdate() override;
};

} // namespace Drune::InteractionSystem
