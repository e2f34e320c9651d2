#pragma once

namespace RQ::ScenePaths {

/// One match on a level's board.
inline constexpr const char* Game = "__RQ/Scenes/RQGame";

} // namespace RQ::ScenePaths
