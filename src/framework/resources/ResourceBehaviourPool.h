#pragma once

#include "framework/resources/ResourceBehaviour.h"

#include <map>

namespace Drune::ResourceSystem {

/// The unit objects of every world view, one list per resource, kept across scenes: views that show hundreds of
/// units reuse them rather than make and destroy objects on every change. Free ones wait asleep under "PoolParent".
class ResourceBehaviourPool {
public:
    /// The first call makes "PoolParent"; later ones do nothing, unless `reInit` asks to empty the pool.
    static void Initialize(bool reInit);
    /// Fills a new list with asleep units; nothing for a resource that has one.
    static void AddNewItem(const ResourceConfig& resource, int preWarmCount);
    /// A free unit at its template's size and turn, or a new one; shown and in use.
    static ResourceBehaviour& GetItem(const ResourceConfig& resource);
    /// Parks the unit, when it still exists.
    static void ReleaseItem(Ref<ResourceBehaviour> item);

    /// The units made for the resource that still exist, free or not.
    static std::vector<ResourceBehaviour*> Items(const ResourceConfig& resource);

private:
    static std::vector<Ref<ResourceBehaviour>>& ListOf(const ResourceConfig& resource);
    static ResourceBehaviour& Make(const ResourceConfig& resource, ObjectRef parent);

    static inline std::map<const ResourceConfig*, std::vector<Ref<ResourceBehaviour>>> _resourceMap;
    static inline Ref<SceneObject> _poolParent;
    static inline bool _initialized = false;
};

} // namespace Drune::ResourceSystem
