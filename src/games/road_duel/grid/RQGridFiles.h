#pragma once

#include "games/road_duel/grid/RQGridData.h"

#include <filesystem>
#include <string_view>

namespace RQ {

/// Where the layout tool keeps level files, under the data folder.
inline constexpr std::string_view GridFolder = "__RQ/Resources/GridJSONs";
inline constexpr std::string_view GridFileEnding = ".json";
/// The most columns, and the most rows, of a grid that is made or loaded.
inline constexpr int MaxGridSize = 64;

/// A name that stays inside the levels' folder: not empty, no separator, no "..".
bool IsSafeGridName(std::string_view name);
/// The level file of that name in `dataFolder`. Throws `std::runtime_error` for an unsafe name.
std::filesystem::path GridFilePath(const std::filesystem::path& dataFolder, std::string_view name);

/// Reads and checks a level file, and rebuilds its road lists from `Cells`. Throws `std::runtime_error` with a
/// message naming the file when it cannot be read, is no level, or has a size or a cell that no grid can have;
/// nothing of the caller's changes then.
GridData ReadGridFile(const std::filesystem::path& file);
/// An older file is replaced only by a whole new one.
void WriteGridFile(const std::filesystem::path& file, const GridData& grid);

} // namespace RQ
