#pragma once

#include "engine/physics/LayerSet.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {

/// Whether a collider is a trigger. Making one a trigger tells the contacts to look for triggers again, so that a scene
/// without any does not have its colliders read every step to find that out.
class TriggerFlag {
public:
    TriggerFlag() = default;
    TriggerFlag(const TriggerFlag&) = default;
    TriggerFlag& operator=(const TriggerFlag& other) { return *this = bool(other); }
    TriggerFlag& operator=(bool isTrigger);
    operator bool() const { return _isTrigger; }

private:
    bool _isTrigger = false;
};

/// A collider of either kind, as contacts and presses see it. A trigger reports what enters, stays in and leaves it to
/// the `TriggerHandler`s on both objects; two colliders that are not triggers have no contacts. `SetEnabled` switches
/// it on and off: switched off, it drops its contacts without an exit, and switched on again it enters what it is in.
class ColliderBase : public Component {
public:
    TriggerFlag IsTrigger;
    /// The layers of the colliders that it has contacts with. Both of a pair must take the other's layer.
    LayerSet ContactLayers = LayerSet::All();

    /// Where it stands at this moment.
    virtual Volume WorldVolume() const = 0;

protected:
    ColliderBase() = default;
    ColliderBase(const ColliderBase& other)
        : Component(other), IsTrigger(other.IsTrigger), ContactLayers(other.ContactLayers) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Contacts;

    /// Which run among the contact system's colliders this is; 0 while it does not run.
    std::uint64_t _contactSerial = 0;
    std::size_t _contactIndex = 0;
};

} // namespace Engine
