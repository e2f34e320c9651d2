/*
 * Connects an ObjectPool to a component, so that a subclass can adapt pooling by overriding four
 * hooks. InitPool has to come before Get or Release, because Pool throws while there is no pool.
 * By default, objects are instantiated from the template, activated when handed out, deactivated
 * when released and destroyed when the pool is full.
 */
#pragma once

#include "engine/scene/Template.h"
#include "framework/core/ObjectPool.h"

namespace Drune {
using namespace Engine;

/// The base of a component that pools the instances of one template.
template <class T>
class PoolerBase : public Component {
public:
    /// A second call replaces the pool.
    void InitPool(Template<T> source, int defaultCapacity = 10, int max = 20, bool collectionChecks = false) {
        // CreateSetup reads this member at each creation, so it has to stay set for as long as the
        // pool is used.
        _template = std::move(source);
        // The hooks are virtual, so binding the base's member pointers still reaches a subclass's
        // overrides. The callbacks hold `this`, which ties the pool to this component's lifetime.
        // Replacing a pool does not run OnDestroy for the idle objects of the former one.
        SetPool({{.Create = std::bind_front(&PoolerBase::CreateSetup, this),
                  .OnGet = std::bind_front(&PoolerBase::GetSetup, this),
                  .OnRelease = std::bind_front(&PoolerBase::ReleaseSetup, this),
                  .OnDestroy = std::bind_front(&PoolerBase::DestroySetup, this)},
                 defaultCapacity,
                 max,
                 collectionChecks});
    }

    ObjectPool<T>& Pool() {
        if (!_pool)
            throw std::logic_error("You need to call InitPool before using it.");
        return *_pool;
    }
    void SetPool(ObjectPool<T> pool) { _pool = std::move(pool); }

    T& Get() { return Pool().Get(); }
    // The reference is dereferenced at once, so it must point to a living object.
    void Release(Ref<T> object) { Pool().Release(*object); }

protected:
    virtual T& CreateSetup() { return _template.Instantiate(); }
    virtual void GetSetup(T& object) { object.Object().SetActive(true); }
    virtual void ReleaseSetup(T& object) { object.Object().SetActive(false); }
    // Destroys the whole scene object, not just the pooled component.
    virtual void DestroySetup(T& object) { Destroy(object.Object()); }

private:
    Template<T> _template;
    std::optional<ObjectPool<T>> _pool;
};

} // namespace Drune
