/*
 * Sums the straight lengths between successive path corners, starting at the first corner and not
 * at the agent's position.
 */
#include "framework/utils/NavMeshExtensions.h"

#include <limits>

namespace Drune::NavMeshExtensions {

float GetPathRemainingDistance(const NavMeshAgent& agent) {
    const std::vector<Vec3>& corners = agent.Path.Corners;
    // Without a usable path the result compares as farther than any real distance, not as arrived.
    if (agent.IsPathPending || agent.Path.Status == PathStatus::Invalid || corners.empty())
        return std::numeric_limits<float>::max();
    float distance = 0.f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        distance += glm::distance(corners[i - 1], corners[i]);
    return distance;
}

} // namespace Drune::NavMeshExtensions
