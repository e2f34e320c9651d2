/*
 * Keeps released objects on a stack and leaves creating, waking, resting and destroying them to
 * four callbacks. Get takes the most recently released object that still exists, or calls Create,
 * and runs OnGet in both cases. Release runs OnRelease and then either stacks the object or, when
 * the stack is full, hands it to OnDestroy. Objects in use are not tracked.
 */
#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Drune {
using namespace Engine;

/// A stack of idle objects that are handed out again in place of new ones.
template <class T>
class ObjectPool {
public:
    struct Callbacks {
        std::function<T&()> Create;
        std::function<void(T&)> OnGet;
        std::function<void(T&)> OnRelease;
        std::function<void(T&)> OnDestroy;
    };

    ObjectPool(Callbacks callbacks, int defaultCapacity, int max, bool collectionChecks)
        : _callbacks(std::move(callbacks)), _max(max), _collectionChecks(collectionChecks) {
        // Only reserves memory and creates no objects. The clamp keeps a negative capacity from
        // turning into a huge unsigned size.
        _idle.reserve(std::size_t(std::max(defaultCapacity, 0)));
    }

    int CountInactive() const { return int(_idle.size()); }

    T& Get() {
        T* idle = TakeIdle();
        T& object = idle ? *idle : _callbacks.Create();
        _callbacks.OnGet(object);
        return object;
    }

    void Release(T& object) {
        // A linear search through the idle objects, hence optional. Without it, an object released
        // twice lies on the stack twice and can be handed to two users.
        if (_collectionChecks && std::ranges::count(_idle, Ref<T>(object)) > 0)
            throw std::logic_error("An object was released that is already in the pool.");
        _callbacks.OnRelease(object);
        // The limit counts idle objects, not those in use: with a max of 20, a release that finds
        // 20 idle ones destroys the object instead.
        if (CountInactive() < _max)
            _idle.emplace_back(object);
        else
            _callbacks.OnDestroy(object);
    }

private:
    /// Passes over objects that were destroyed while they waited, as with their scene.
    T* TakeIdle() {
        T* object = nullptr;
        // The pop runs after each pass, including the one that finds a living object, so the
        // returned object has already left the stack.
        for (; !object && !_idle.empty(); _idle.pop_back())
            object = _idle.back().Get();
        return object;
    }

    Callbacks _callbacks;
    int _max;
    bool _collectionChecks;
    std::vector<Ref<T>> _idle;
};

} // namespace Drune
