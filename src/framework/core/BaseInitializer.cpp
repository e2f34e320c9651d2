/*
 * Moves a start-up module from not started through pending to finished, and announces the finish.
 */
#include "framework/core/BaseInitializer.h"

namespace Drune {

bool BaseInitializer::StartInit() {
    if (_status != InitStatus::NotStarted)
        return false;
    // Set before `InitStep`, which may finish at once; set afterwards, it would overwrite
    // `Finished`.
    _status = InitStatus::Pending;
    InitStep();
    return true;
}

void BaseInitializer::FinalizeInit() {
    _status = InitStatus::Finished;
    ModuleInitialized.Raise(*this);
}

} // namespace Drune
