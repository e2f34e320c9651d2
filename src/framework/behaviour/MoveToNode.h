#pragma once

#include "framework/behaviour/Node.h"

namespace Engine {
class NavMeshAgent;
}

namespace Drune {
class MovementModule;
}

namespace Drune::BehaviourTree {

/// Sends its character's navigation agent to the blackboard's `moveToTransform` at the character's speed, and
/// succeeds once the agent has been stopped.
class MoveToNode : public NodeKind<MoveToNode, ActionNode> {
public:
    /// How far from the target the walkable point is looked for.
    static constexpr float SampleDistance = 50.f;

    /// The walkable point nearest to `point`, or `point` itself when there is none near.
    static Vec3 FindClosestWalkablePoint(Vec3 point);

protected:
    void OnStart() override;
    State OnUpdate() override;

private:
    void MoveTo(Vec3 target);

    Ref<MovementModule> _movementModule;
    Ref<NavMeshAgent> _navAgent;
};

} // namespace Drune::BehaviourTree
