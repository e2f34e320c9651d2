/*
 * Recycles unit objects: a unit made once stays in its resource's list and moves between a view
 * and the parked state under the pool's parent. The pool is set up on demand, so no separate first
 * call is needed. A unit counts as free only while InUse is false and its object is inactive, so
 * taking and parking change both together.
 */
#include "framework/resources/ResourceBehaviourPool.h"

#include "engine/scene/Scenes.h"

namespace Drune::ResourceSystem {

void ResourceBehaviourPool::Initialize(bool reInit) {
    if (_initialized && _poolParent && !reInit)
        return;
    if (_poolParent) {
        // Units still out in views are parked first, which makes them children of the pool parent,
        // so the loop below destroys them too.
        for (auto& [resource, items] : _resourceMap)
            for (const Ref<ResourceBehaviour>& item : items)
                ReleaseItem(item);
        // Iterates over a copy, since destroying a child may change the parent's own list.
        for (SceneObject* child : std::vector(_poolParent->Children()))
            Destroy(child);
    } else {
        SceneObject& parent = Scenes::Root().AddChild("PoolParent");
        Scenes::KeepAcrossScenes(parent);
        _poolParent = parent;
    }
    _resourceMap.clear();
    _initialized = true;
}

std::vector<Ref<ResourceBehaviour>>& ResourceBehaviourPool::ListOf(const ResourceConfig& resource) {
    Initialize(false);
    return _resourceMap[&resource];
}

ResourceBehaviour& ResourceBehaviourPool::Make(const ResourceConfig& resource, ObjectRef parent) {
    ResourceBehaviour& item = resource.GenerateSceneObject(parent);
    ListOf(resource).emplace_back(item);
    return item;
}

void ResourceBehaviourPool::AddNewItem(const ResourceConfig& resource, int preWarmCount) {
    Initialize(false);
    // Must come before ListOf, which creates a missing list. After one GetItem for a resource, a
    // request to prewarm 10 units adds none.
    if (_resourceMap.contains(&resource))
        return;
    ListOf(resource);
    for (int i = 0; i < preWarmCount; ++i) {
        ResourceBehaviour& item = Make(resource, _poolParent);
        item.InUse = false;
        item.Object().SetActive(false);
    }
}

ResourceBehaviour& ResourceBehaviourPool::GetItem(const ResourceConfig& resource) {
    ResourceBehaviour* item = nullptr;
    for (const Ref<ResourceBehaviour>& candidate : ListOf(resource))
        if (candidate && !candidate->InUse && !candidate->Object().IsActiveSelf()) {
            item = candidate.Get();
            break;
        }
    if (item) {
        // A reused unit may come back scaled or turned, so the template's values are put back;
        // without a template it keeps what it has.
        if (resource.ResourceTemplate) {
            const SceneObject& shape = resource.ResourceTemplate.Prototype();
            item->Object().SetLocalScale(shape.LocalScale());
            item->Object().SetLocalRotation(shape.LocalRotation());
        }
        item->Object().SetParent(nullptr, true);
    } else {
        item = &Make(resource, nullptr);
    }
    item->Object().SetActive(true);
    item->InUse = true;
    return *item;
}

void ResourceBehaviourPool::ReleaseItem(Ref<ResourceBehaviour> item) {
    if (!item)
        return;
    Initialize(false);
    item->Object().SetParent(Ref<Transform>(_poolParent.Get()), true);
    item->Object().SetActive(false);
    item->InUse = false;
}

std::vector<ResourceBehaviour*> ResourceBehaviourPool::Items(const ResourceConfig& resource) {
    std::vector<ResourceBehaviour*> live;
    for (const Ref<ResourceBehaviour>& item : ListOf(resource))
        if (item)
            live.push_back(item.Get());
    return live;
}

} // namespace Drune::ResourceSystem
