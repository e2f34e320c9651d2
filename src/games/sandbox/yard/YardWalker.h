#pragma once

#include "engine/physics/NavMeshAgent.h"
#include "engine/ui/PointerHandlers.h"

namespace Drune {
class HealthModule;
}

namespace Yard {
using namespace Engine;

class YardFighter;

/// Walks the hero to wherever the ground is tapped and to the things that are tapped, and sends it against a tapped
/// foe.
class YardWalker : public Component {
public:
    Ref<NavMeshAgent> _agent;
    Ref<YardFighter> _fighter;
    /// Shows where the hero is heading.
    Ref<Transform> _marker;

    /// A tap on a thing sends the hero there; the ground under it does not also count. Once there, the hero turns to
    /// `face` when it is given.
    void GoTo(Vec3 point, Ref<Transform> face = {});
    void Attack(Drune::HealthModule& foe);

private:
    void OnFrame() override;
    void TurnOnArrival();
    bool Resting() const;

    int _claimedFrame = -1;
    Ref<Transform> _face;
};

/// A thing in the yard that a tap walks the hero to, or a foe that a tap sets the hero on.
class YardTarget : public Component, public PressHandler {
public:
    Ref<YardWalker> _walker;
    /// Where the hero stands to reach it; the thing itself when not set.
    Ref<Transform> _standPoint;
    /// Set for a foe.
    Ref<Drune::HealthModule> _foe;

private:
    void OnPointerDown(const PointerEvent& event) override;
};

} // namespace Yard
