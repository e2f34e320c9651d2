/*
 * Splits the energy into a number and a fill on each frame.
 */
#include "games/gate_run/economy/VJEnergyUIManager.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "games/gate_run/economy/VJEnergyManager.h"

#include <cmath>

namespace VJ {

void VJEnergyUIManager::OnFrame() {
    const float energy = VJEnergyManager::Energy;
    const float whole = std::floor(energy);
    // An energy of 3.75 fills the indicator to 0.75 and shows 3.
    _energyIndicatorFill->SetFillAmount(energy - whole);
    _energyAmountText->SetText(ToText(FloorToInt(energy)));
}

} // namespace VJ
