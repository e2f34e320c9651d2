#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class PathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    PathStatus Status = PathStatus::Invalid;
    /// From the agent's position to where the path ends.
    std::vector<Vec3> Corners;
};

/// Holds the path that an object is to walk.
class NavMeshAgent : public Component {
public:
    NavMeshPath Path;
    /// A new path has been asked for and is not there yet.
    bool IsPathPending = false;
};

} // namespace Engine
