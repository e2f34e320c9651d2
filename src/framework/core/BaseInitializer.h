#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

enum class DruneModuleKey {
    Custom,
    AdManager,
    AnalyticsManager,
    ConsentInitializer,
    RemoteConfigManager,
    IAPManager,
    BackendWrapper,
    AttributionWrapper,
    SocialWrapper,
    MetricsWrapper
};
ENUM_NAMES(DruneModuleKey, Custom, AdManager, AnalyticsManager, ConsentInitializer, RemoteConfigManager, IAPManager,
           BackendWrapper, AttributionWrapper, SocialWrapper, MetricsWrapper)

/// One start-up module: the root of a template in the asset folder "Initializers". The core starts it once the modules
/// that it depends on have finished.
class BaseInitializer : public Component {
public:
    enum class InitStatus { NotStarted, Pending, Finished };

    Event<BaseInitializer&> ModuleInitialized;

    virtual DruneModuleKey ModuleKey() const = 0;
    virtual std::vector<DruneModuleKey> ModuleDependencies() const = 0;

    InitStatus Status() const { return _status; }
    bool Finalized() const { return _status == InitStatus::Finished; }

    /// False when it was started before.
    bool StartInit();
    /// The module calls this when its work is done, at once or later.
    void FinalizeInit();

protected:
    virtual void InitStep() = 0;

private:
    InitStatus _status = InitStatus::NotStarted;
};

} // namespace Drune
