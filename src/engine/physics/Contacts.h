#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

class ColliderBase;

/// The contacts of the running triggers, 2D with 2D and 3D with 3D, worked out once a physics step. Colliders are where
/// their objects stand; one that moved is swept along its path, so that it does not pass through a small collider
/// within a step.
class Contacts {
public:
    /// Raises the exits, then the enters, then the stays, each in the order in which the colliders of the pairs began
    /// to run. A collider that is switched off or doomed to destruction meanwhile raises nothing more.
    static void Step();
    static std::size_t PairCount();

private:
    friend class ColliderBase;

    static void Add(ColliderBase& collider);
    static void Remove(ColliderBase& collider);
    static void IndexPairs();
    static void Raise(int kind, ColliderBase& own, std::uint64_t ownSerial, ColliderBase& other,
                      std::uint64_t otherSerial);
};

} // namespace Engine
