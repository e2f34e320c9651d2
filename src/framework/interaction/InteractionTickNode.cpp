/*
 * Casts the tree's data to transfer data on start, then advances its transactions on every update;
 * it succeeds even when the cast gave null.
 */
#include "framework/interaction/InteractionTickNode.h"

#include "engine/core/Time.h"
#include "framework/interaction/InventoryTransferBTData.h"

namespace Drune::InteractionSystem {

void InteractionTickNode::OnStart() {
    transferData = std::dynamic_pointer_cast<InventoryTransferBTData>(data);
}

BehaviourTree::Node::State InteractionTickNode::OnUpdate() {
    if (transferData)
        transferData->ProgressAll(Time::Delta());
    return State::Success;
}

} // namespace Drune::InteractionSystem
