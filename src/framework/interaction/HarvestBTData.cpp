/*
 * Collects the harvester's components when a harvest begins, keeps the character's flag changes
 * copied into the blackboard through a subscription, and in Dispose ends the subscription, drops
 * the tool and removes the gather handler.
 */
#include "framework/interaction/HarvestBTData.h"

#include "engine/scene/SceneObject.h"
#include "framework/characters/EquipmentModule.h"
#include "framework/interaction/AnimationEventHandler.h"
#include "framework/interaction/BaseInteractor.h"

namespace Drune::InteractionSystem {

HarvestBTData::HarvestBTData(Ref<BaseInteractor> interactor, const std::string& harvestableName)
    : BTData(std::move(interactor)), name(harvestableName) {
    if (const BaseInteractor* harvester = Interactor.Get()) {
        harvesterEquipmentModule = harvester->Object().Get<EquipmentModule>();
        harvesterAnimator = harvester->Object().Get<Animator>();
        harvesterCharacter = harvester->Object().Get<CharacterMain>();
    }
    if (harvesterCharacter)
        harvesterCharacter->FlagChanged.Subscribe(this, &HarvestBTData::OnCharacterflagChange);
    Blackboard[GatherDurationKey] = 2.f;
}

void HarvestBTData::OnCharacterflagChange(CharacterMain::CharacterFlags flag, bool state) {
    // The key is the flag's name, so a change of Walking to true stores true under "Walking".
    Blackboard[std::string(NameOf(flag))] = state;
}

void HarvestBTData::Dispose() {
    BTData::Dispose();
    if (harvesterCharacter)
        harvesterCharacter->FlagChanged.Unsubscribe(this, &HarvestBTData::OnCharacterflagChange);
    if (harvesterEquipmentModule)
        harvesterEquipmentModule->DropTool();
    // The key exists only once UseHarvestTool has stored a handler; erasing it keeps a repeated
    // call from destroying that again.
    if (const auto* handler = Read<Ref<AnimationEventHandler>>(AnimEventHandlerKey)) {
        if (*handler)
            DestroyComponent(*handler);
        Blackboard.erase(AnimEventHandlerKey);
    }
}

} // namespace Drune::InteractionSystem
