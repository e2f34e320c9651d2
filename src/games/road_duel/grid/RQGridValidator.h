#pragma once

#include "games/road_duel/grid/RQGridData.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace RQ {

/// How many cells at each road's end a match turns into the hero's goal block.
inline constexpr int GoalSize = 4;
/// The sizes that the match's camera and scenery are made to fit.
inline constexpr Vec2i SmallestLevel{6, 12};
inline constexpr Vec2i LargestLevel{10, 20};

/// Whatever keeps a grid from being played, each as "place: problem", such as "Cells[41].Type: ...". None for a
/// playable level: every cell listed once; on each team's road the indices 0 to n - 1 with n > `GoalSize`; no
/// cell of type `Goal`, which would join no road; empty slots beside both roads; each road ending in a 2 x 2
/// block whose low corner is where its hero stands.
std::vector<std::string> FindGridFaults(const GridData& grid);
/// What keeps a level's two possible opponents from being told apart: the substitute fights whenever the
/// intended one has the player's theme, so they need different hero themes.
std::vector<std::string> FindEnemyHeroFaults(RQTheme intended, RQTheme substitute);

/// Reads the level file strictly and logs an error for each fault, starting with `source` (the name a reader
/// knows the file by). Gives whether the level is playable.
bool CheckGridFile(const std::filesystem::path& file, std::string_view source);
/// Checks every level file in `folder`, which `source` names, and that there is one. Gives the number of files.
int CheckGridFolder(const std::filesystem::path& folder, std::string_view source);

} // namespace RQ
