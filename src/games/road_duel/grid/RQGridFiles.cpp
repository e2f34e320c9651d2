/*
 * Maps level names to files under the data folder, and loads and saves grids there. Loading parses
 * the text, checks the size before the cell count and each cell's place, and rebuilds the road
 * lists last, so a caller gets either a checked grid or an exception. Saving goes through a
 * temporary file beside the target.
 */
#include "games/road_duel/grid/RQGridFiles.h"

#include "engine/core/Strings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace RQ {
namespace {

void Require(bool condition, const std::string& problem) {
    if (!condition)
        throw std::runtime_error(problem);
}

bool IsGridSize(int size) {
    return size >= 1 && size <= MaxGridSize;
}

} // namespace

bool IsSafeGridName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == name.npos && !Contains(name, "..");
}

std::filesystem::path GridFilePath(const std::filesystem::path& dataFolder, std::string_view name) {
    Require(IsSafeGridName(name),
            fmt::format("The name \"{}\" must not be empty or hold a separator or \"..\".", name));
    return dataFolder / GridFolder / (std::string(name) + std::string(GridFileEnding));
}

GridData ReadGridFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    // Inserting an empty buffer sets the fail bit on `text`, so an empty file is reported as
    // unreadable too, not only one that fails to open.
    Require(stream && text << stream.rdbuf(), "Cannot read " + file.string());
    GridData grid;
    try {
        grid = ReadGridJson(text.str(), file.string());
    } catch (const RecordError& error) {
        throw std::runtime_error(error.what());
    }
    Require(IsGridSize(grid.GridSizeX) && IsGridSize(grid.GridSizeZ),
            fmt::format("{}: {} x {} is no grid size from 1 to {}.", file.string(), grid.GridSizeX, grid.GridSizeZ,
                        MaxGridSize));
    // Both sizes are from 1 to 64 by now, so the product is at most 4096. Fewer cells than places
    // pass here, and so does a place listed twice.
    Require(grid.Cells.size() <= std::size_t(grid.GridSizeX) * std::size_t(grid.GridSizeZ),
            fmt::format("{}: {} cells do not fit a grid of {} x {}.", file.string(), grid.Cells.size(), grid.GridSizeX,
                        grid.GridSizeZ));
    for (std::size_t i = 0; i < grid.Cells.size(); ++i) {
        const CellData& cell = *grid.Cells[i];
        Require(
            cell.CoordX >= 0 && cell.CoordX < grid.GridSizeX && cell.CoordZ >= 0 && cell.CoordZ < grid.GridSizeZ,
            fmt::format("{}: Cells[{}]: ({}, {}) lies outside the grid.", file.string(), i, cell.CoordX, cell.CoordZ));
    }
    grid.RebuildRoadLists();
    return grid;
}

void WriteGridFile(const std::filesystem::path& file, const GridData& grid) {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path unfinished = file.string() + ".tmp";
    // The flush brings write errors into the stream's state before it is tested. The temporary
    // stream closes at the end of this statement, so the file is complete before the rename puts
    // it in place.
    Require(bool(std::ofstream(unfinished) << WriteGridJson(grid) << std::flush), "Cannot write " + file.string());
    std::filesystem::rename(unfinished, file);
}

} // namespace RQ
