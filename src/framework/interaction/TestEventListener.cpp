/*
 * Registers a callback on start that logs a line on `onHarvestHit`; without a watched interactable
 * it does nothing.
 */
#include "framework/interaction/TestEventListener.h"

#include "framework/interaction/BaseInteractable.h"

namespace Drune::InteractionSystem {

void TestEventListener::OnStart() {
    if (_debugTargetInteractable)
        _debugTargetInteractable->AddEventListener("onHarvestHit", this,
                                                   [](BaseInteractable&, BTData&) { Log::Info("HitHarvest runtime"); });
}

} // namespace Drune::InteractionSystem
