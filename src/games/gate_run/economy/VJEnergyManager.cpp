/*
 * Adds energy each frame while enabled, at a rate derived from the stored level.
 */
#include "games/gate_run/economy/VJEnergyManager.h"

#include "engine/core/Time.h"
#include "engine/store/Store.h"

namespace VJ {

int VJEnergyManager::EnergyGenerationLevel() {
    return Store::GetInt(GenerationLevelKey);
}

void VJEnergyManager::SetEnergyGenerationLevel(int level) {
    Store::SetInt(GenerationLevelKey, level);
    Recalculate();
}

void VJEnergyManager::Recalculate() {
    // With the default values, level 3 gives 1 + 0.1 × 3 = 1.3 energy a second.
    EnergyGeneration = BaseEnergyGeneration + EnergyIncrement * float(EnergyGenerationLevel());
}

void VJEnergyManager::OnFrame() {
    if (Enabled)
        Energy += EnergyGeneration * Time::Delta();
}

} // namespace VJ
