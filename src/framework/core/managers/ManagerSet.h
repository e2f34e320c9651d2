#pragma once

#include "engine/scene/Component.h"
#include "framework/core/managers/DummyManagers.h"
#include "framework/core/managers/IConsentManager.h"

namespace Drune {

/// A real manager, or its dummy while there is none.
template <class Interface, class Dummy>
class ManagerSlot {
public:
    void TakeFrom(const SceneObject& object) { _real = object.GetInChildren<Interface>(); }
    Interface& Get() { return _real ? *_real : _dummy; }

private:
    Ref<Interface> _real;
    Dummy _dummy;
};

/// The core's six managers.
struct ManagerSet {
    ManagerSlot<IUIManager, DummyUIManager> UI;
    ManagerSlot<IAnalyticsManager, DummyAnalyticsManager> Analytics;
    ManagerSlot<IAdManager, DummyAdManager> Ads;
    /// Has no dummy.
    Ref<IConsentManager> Consent;
    ManagerSlot<IRemoteConfigManager, DummyRemoteConfigManager> RemoteConfig;
    ManagerSlot<IIAPManager, DummyIAPManager> Purchases;

    /// Looks on the object and its active descendants.
    void TakeFrom(const SceneObject& object);
    void InitializeAll();
};

} // namespace Drune
