#pragma once

namespace Yard::ScenePaths {

/// The walkable yard in which the characters framework is watched and driven.
inline constexpr const char* Yard = "Sandbox/Scenes/Yard";

} // namespace Yard::ScenePaths
