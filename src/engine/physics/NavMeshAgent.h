#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class PathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    PathStatus Status = PathStatus::Invalid;
    /// From the agent's position to where the path ends.
    std::vector<Vec3> Corners;
};

/// Walks its object to a destination on the walkable areas, in each physics step: it speeds up by `Acceleration` up
/// to `Speed` and comes to rest on the destination. Paths are straight lines.
class NavMeshAgent : public Component {
public:
    /// World units a second.
    float Speed = 3.5f;
    /// World units a second, each second.
    float Acceleration = 8.f;
    /// How near the destination the agent rests.
    float StoppingDistance = 0.f;
    /// How far from the walkable areas a destination may lie; it is moved onto their nearest point.
    float SampleDistance = 2.f;
    /// Whether the agent turns its object to face where it walks.
    bool UpdateRotation = true;
    /// Whether the agent moves its object; without it the agent only keeps its path and velocity.
    bool UpdatePosition = true;
    NavMeshPath Path;
    /// A new path has been asked for and is not there yet.
    bool IsPathPending = false;

    /// False, leaving the path as it was, when no walkable point lies within `SampleDistance` of `target`.
    bool SetDestination(Vec3 target);
    Vec3 Destination() const { return _destination; }
    bool HasPath() const { return Path.Status != PathStatus::Invalid; }
    void ResetPath();
    /// A stopped agent keeps its path but stands still.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool stopped);
    Vec3 Velocity() const { return _velocity; }

protected:
    void OnPhysicsStep() override;
    void OnDisable() override { _velocity = Vec3(0.f); }

private:
    void Walk(float seconds);
    void Arrive();

    Vec3 _destination{0.f};
    Vec3 _velocity{0.f};
    bool _isStopped = false;
};

} // namespace Engine
