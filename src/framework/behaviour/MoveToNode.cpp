/*
 * Steers a navigation agent towards the blackboard's transform. `OnStart` looks up the character's
 * modules, and each tick then sends the destination and speed again, so a moving target and a
 * changed speed are both followed.
 */
#include "framework/behaviour/MoveToNode.h"

#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/WalkableArea.h"
#include "engine/scene/SceneObject.h"
#include "framework/behaviour/BTData.h"
#include "framework/characters/CharacterMain.h"
#include "framework/characters/MovementModule.h"

namespace Drune::BehaviourTree {

Vec3 MoveToNode::FindClosestWalkablePoint(Vec3 point) {
    return Navigation::NearestWalkablePoint(point, SampleDistance).value_or(point);
}

void MoveToNode::OnStart() {
    _movementModule = agent ? agent->GetCharacterModule<MovementModule>() : nullptr;
    _navAgent = agent ? agent->Object().Get<NavMeshAgent>() : nullptr;
    if (_navAgent) {
        // The agent moves the object but leaves its rotation to other code.
        _navAgent->UpdateRotation = false;
        _navAgent->UpdatePosition = true;
    }
}

Node::State MoveToNode::OnUpdate() {
    if (!data || !data->moveToTransform)
        return State::Failure;
    MoveTo(data->moveToTransform->Position());
    return _navAgent && _navAgent->IsStopped() ? State::Success : State::Running;
}

void MoveToNode::MoveTo(Vec3 target) {
    if (!_movementModule)
        return;
    const Vec3 destination = FindClosestWalkablePoint(target);
    if (!_navAgent)
        return;
    _navAgent->SetDestination(destination);
    _navAgent->Speed = _movementModule->GetSpeed();
    // Tied to the speed so that speeding up from rest takes a fifth of a second at any speed: a
    // speed of 4 gives an acceleration of 20.
    _navAgent->Acceleration = _navAgent->Speed * 5.f;
}

} // namespace Drune::BehaviourTree
