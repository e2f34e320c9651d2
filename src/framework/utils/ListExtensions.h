/*
 * Gives lists random picks, shuffles, forgiving access to their end and sums over inventories.
 * GetNRandomItems takes its list by value and shuffles that copy, so the caller's order is kept.
 * Shuffle draws from a generator held by this class, while GetRandom uses the global one.
 */
#pragma once

#include "engine/core/Random.h"

#include <stdexcept>
#include <vector>

namespace Drune::ResourceSystem {
// Declarations are enough here, since the sums take only pointers and references to these.
class InventoryModule;
class ResourceConfig;
} // namespace Drune::ResourceSystem

namespace Drune {
using namespace Engine;

class ListExtensions {
public:
    /// Throws for an empty list.
    template <class List>
    static auto GetRandom(const List& list) {
        if (std::empty(list))
            throw std::out_of_range("There is no item to pick in an empty list.");
        return list[std::size_t(Random::Range(0, int(std::size(list))))];
    }

    /// Distinct elements, in random order.
    template <class T>
    static std::vector<T> GetNRandomItems(std::vector<T> list, int count) {
        // The signed size lets a negative count pass this check; the clamp below then makes the
        // result empty.
        if (count > std::ssize(list))
            throw std::invalid_argument("Count cannot be greater than the number of items in the list.");
        Shuffle(list);
        list.erase(list.begin() + std::max(count, 0), list.end());
        return list;
    }

    // Works from the back: each pass swaps a random one of the first n elements into place n - 1,
    // which then stays settled. Three elements take passes for n = 3 and n = 2; an empty or
    // single-element list draws no number.
    template <class List>
    static void Shuffle(List& list) {
        for (int n = int(std::size(list)); n > 1; --n)
            std::iter_swap(std::begin(list) + Rng().Range(0, n), std::begin(list) + (n - 1));
    }

    /// The last element, or the default value.
    template <class T>
    static T Peek(const std::vector<T>& list) {
        // A caller can't tell an empty list from one that ends in a default value.
        return list.empty() ? T{} : list.back();
    }

    template <class T>
    static void RemoveLast(std::vector<T>& list) {
        // Calling pop_back on an empty vector is undefined, so an empty list is left as it is.
        if (!list.empty())
            list.pop_back();
    }

    template <class T>
    static void AddNTimes(std::vector<T>& list, const std::type_identity_t<T>& newItem, int n) {
        // A negative n would wrap to a huge unsigned size, so it is raised to 0 and adds nothing.
        list.insert(list.end(), std::size_t(std::max(n, 0)), newItem);
    }

    using Inventories = std::vector<ResourceSystem::InventoryModule*>;
    // Sums over inventories, in list order and in plain int arithmetic: an unlimited one counts -1 to `Capacity`.
    static int GetAmount(const Inventories& inventories, const ResourceSystem::ResourceConfig& resource);
    static int OccupiedCapacity(const Inventories& inventories);
    static int Capacity(const Inventories& inventories);
    static int AvailableCapacity(const Inventories& inventories);

private:
    static RandomGenerator& Rng() {
        // Seeded on first use, which takes one number from the global generator.
        static RandomGenerator rng(Random::Generator().Next());
        return rng;
    }
};

} // namespace Drune
