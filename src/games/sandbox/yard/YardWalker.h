#pragma once

#include "engine/physics/NavMeshAgent.h"
#include "engine/ui/PointerHandlers.h"

namespace Yard {
using namespace Engine;

/// Walks the hero to wherever the ground is tapped, and to the things that are tapped.
class YardWalker : public Component {
public:
    Ref<NavMeshAgent> _agent;
    /// Shows where the hero is heading.
    Ref<Transform> _marker;

    /// A tap on a thing sends the hero there; the ground under it does not also count.
    void GoTo(Vec3 point);

private:
    void OnFrame() override;

    int _claimedFrame = -1;
};

/// A thing in the yard that a tap walks the hero to.
class YardTarget : public Component, public PressHandler {
public:
    Ref<YardWalker> _walker;
    /// Where the hero stands to reach it; the thing itself when not set.
    Ref<Transform> _standPoint;

private:
    void OnPointerDown(const PointerEvent& event) override;
};

} // namespace Yard
