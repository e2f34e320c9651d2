/*
 * An update with a child tests a condition and, when it holds, signals the child before updating
 * it, so the child still runs on that tick. The conditions read blackboard flags or the flags of a
 * character looked up on start.
 */
#include "framework/interaction/InterruptNodes.h"

#include "engine/scene/SceneObject.h"
#include "framework/behaviour/BTData.h"
#include "framework/interaction/BaseInteractor.h"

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

// Without data, an interactor or a character the pointer is null, and the condition then stays
// false.
void CharacterFlagInterruptions::OnStart() {
    const BaseInteractor* interactor = data ? data->Interactor.Get() : nullptr;
    character = interactor ? interactor->Object().Get<CharacterMain>() : nullptr;
}

bool CharacterFlagInterruptions::CheckInterruptionConditions() {
    return character && std::ranges::any_of(blockingFlags, [this](CharacterMain::CharacterFlags flag) {
               return character->HasFlag(flag);
           });
}

} // namespace Drune::InteractionSystem
