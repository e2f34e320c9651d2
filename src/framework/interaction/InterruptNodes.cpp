#include "framework/interaction/InterruptNodes.h"

#include "framework/behaviour/BTData.h"

#include <algorithm>

namespace Drune::InteractionSystem {

Node::State InterruptNode::OnUpdate() {
    if (!child)
        return State::Failure;
    if (CheckInterruptionConditions())
        child->SignalInterrupt();
    return child->Update();
}

bool FlagInterruptionNode::CheckInterruptionConditions() {
    return data && std::ranges::any_of(flagKeys, [this](const std::string& key) {
               const bool* flag = data->Read<bool>(key);
               return flag && *flag;
           });
}

} // namespace Drune::InteractionSystem
