#pragma once

#include "engine/animation/Animator.h"
#include "framework/behaviour/BTData.h"
#include "framework/characters/CharacterMain.h"

namespace Drune {
class EquipmentModule;
}

namespace Drune::InteractionSystem {

/// The blackboard of a harvest: the harvester's equipment, animator and character, with the character's flags mirrored
/// under their names ("Walking", "Aggro", "Attacking") for the trees' interrupts. Its end puts the tool away and
/// takes the gather handler off the harvester.
class HarvestBTData : public BehaviourTree::BTData {
public:
    static constexpr const char* GatherDurationKey = "gatherDuration";
    static constexpr const char* AnimEventHandlerKey = "animEventHandler";

    /// The harvestable's object name.
    std::string name;
    Ref<EquipmentModule> harvesterEquipmentModule;
    Ref<Animator> harvesterAnimator;
    Ref<CharacterMain> harvesterCharacter;

    HarvestBTData(Ref<BaseInteractor> interactor, const std::string& harvestableName);

    void OnCharacterflagChange(CharacterMain::CharacterFlags flag, bool state);
    void Dispose() override;
};

} // namespace Drune::InteractionSystem
