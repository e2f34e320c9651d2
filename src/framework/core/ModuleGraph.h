#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/BaseInitializer.h"

#include <mutex>
#include <set>

namespace Drune {

/// Starts the modules in the order of their dependencies.
class ModuleGraph : public Tracked {
public:
    static constexpr const char* InitializersFolder = "Initializers";

    Event<DruneModuleKey> ModuleInitialized;

    /// Instantiates every initializer under `parent`. Throws when two have the same key.
    void Gather(SceneObject& parent);
    /// Starts the modules that wait for nothing any more.
    void CheckAndTrigger();
    bool IsFinalized(DruneModuleKey key) const;

private:
    void Add(BaseInitializer& initializer);
    void Start(BaseInitializer& initializer);
    void OnModuleFinished(BaseInitializer& initializer);
    int MarkFinalized(DruneModuleKey key);

    OrderedMap<DruneModuleKey, Ref<BaseInitializer>> _activeInitializers;
    /// What each module still waits for.
    OrderedMap<DruneModuleKey, std::vector<DruneModuleKey>> _initializationMap;
    std::set<DruneModuleKey> _finalizedInitializers;
    // Re-entrant, since a module may finish inside the call that starts it.
    std::recursive_mutex _mapLock;
    mutable std::recursive_mutex _finalizedLock;
};

} // namespace Drune
