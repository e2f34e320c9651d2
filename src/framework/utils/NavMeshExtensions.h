#pragma once

#include "engine/physics/NavMeshAgent.h"

namespace Drune::NavMeshExtensions {
using namespace Engine;

/// The largest float while the agent has no path to walk.
float GetPathRemainingDistance(const NavMeshAgent& agent);

} // namespace Drune::NavMeshExtensions
