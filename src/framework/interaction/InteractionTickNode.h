#pragma once

#include "framework/behaviour/Node.h"

namespace Drune::InteractionSystem {

class InventoryTransferBTData;

/// Advances every transaction of a deposit or a withdrawal by the frame's time. It belongs only in trees whose data
/// is transfer data.
class InteractionTickNode : public BehaviourTree::NodeKind<InteractionTickNode, BehaviourTree::ActionNode> {
public:
    std::shared_ptr<InventoryTransferBTData> transferData;

protected:
    void OnStart() override;
    State OnUpdate() override;
};

} // namespace Drune::InteractionSystem
