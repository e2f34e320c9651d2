/*
 * Fills the six services from a scene object and starts them. `TakeFrom` has to run first, or the
 * slots start their dummies instead.
 */
#include "framework/core/managers/ManagerSet.h"

namespace Drune {

void ManagerSet::TakeFrom(const SceneObject& object) {
    UI.TakeFrom(object);
    Analytics.TakeFrom(object);
    Ads.TakeFrom(object);
    Consent = object.GetInChildren<IConsentManager>();
    RemoteConfig.TakeFrom(object);
    Purchases.TakeFrom(object);
}

void ManagerSet::InitializeAll() {
    IManager* const managers[] = {&UI.Get(),     &Analytics.Get(),    &Ads.Get(),
                                  Consent.Get(), &RemoteConfig.Get(), &Purchases.Get()};
    // Only consent can be null here, as it has no dummy.
    for (IManager* manager : managers)
        if (manager)
            manager->Initialize();
}

} // namespace Drune
