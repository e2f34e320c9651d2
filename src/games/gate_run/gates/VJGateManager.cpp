/*
 * Gives the gates their types at a stage's end: a single boss gate, a fixed tutorial set, or a
 * random draw. Init also clears the shared pick flag, while ActivateGates separately decides when
 * taps count.
 */
#include "games/gate_run/gates/VJGateManager.h"

#include "framework/utils/ListExtensions.h"
#include "games/gate_run/gates/VJGate.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/tutorial/VJFTUEManager.h"

namespace VJ {

void VJGateManager::Init() {
    const Ref<VJGameManager> manager = VJGameManager::Instance();
    const int stageCount = manager ? manager->LevelConfig().StageCount() : 0;
    // With 10 stages this holds at StageIndex 8, when the next index, 9, is the last counted from
    // zero. The other gates are left untouched.
    if (stageCount == VJGameManager::StageIndex + 2) {
        MiddleGate()->Init(VJGateType::Boss);
    } else if (manager && manager->FTUEManager && manager->FTUEManager->IsActive()) {
        const VJGateType tutorial[] = {VJGateType::Attack, VJGateType::Health, VJGateType::Defense};
        for (std::size_t i = 0; i < _gates.size() && i < 3; ++i)
            _gates[i]->Init(tutorial[i]);
    } else {
        std::vector<VJGateType> types{VJGateType::Coin,   VJGateType::Defense, VJGateType::Attack,
                                      VJGateType::Health, VJGateType::Skill,   VJGateType::Random};
        // Removes nothing while the last type is None or Boss, as neither is in the list.
        std::erase(types, LastGateType);
        ListExtensions::Shuffle(types);
        // The types are distinct, so no two gates offer the same one.
        for (std::size_t i = 0; i < _gates.size() && i < types.size(); ++i)
            _gates[i]->Init(types[i]);
    }
    AnyGatePicked = false;
}

void VJGateManager::ActivateGates() {
    for (const Ref<VJGate>& gate : _gates)
        if (gate)
            gate->IsReady = true;
}

void VJGateManager::DeactivateGates() {
    for (const Ref<VJGate>& gate : _gates)
        if (gate)
            gate->IsReady = false;
}

} // namespace VJ
