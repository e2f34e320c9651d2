/*
 * Finds what keeps a level from being played and words it for whoever edits the level. One check
 * object walks the grid: first its size and places, then each cell alone, then each team's road as
 * a whole, collecting faults instead of stopping at the first. The file and folder functions wrap
 * this with strict reading and logging. Faults come from the sizes and `Cells` alone, so the road
 * lists need not be rebuilt before a check.
 */
#include "games/road_duel/grid/RQGridValidator.h"

#include "engine/core/Log.h"
#include "games/road_duel/grid/RQGridFiles.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace RQ {
namespace {

struct Road {
    RQTeam Team;
    /// Places in `Cells`, by road index; -1 where an index is missing.
    std::vector<int> Cells;
};

// Holds the state of one check over one grid. It keeps only a reference, so the grid must outlive
// it, and it is used for a single run.
class GridCheck {
public:
    explicit GridCheck(const GridData& grid) : _grid(grid) {}

    // `CheckEveryCellListed` must come before `CheckRoad`, which looks up neighbours in the
    // `_byPlace` map filled there. The faults are moved out at the end, so a second run on the
    // same object would not start from a known list.
    std::vector<std::string> Run() {
        CheckSize();
        CheckEveryCellListed();
        for (std::size_t i = 0; i < _grid.Cells.size(); ++i)
            CheckCell(int(i));
        for (RQTeam team : {RQTeam::Player, RQTeam::Enemy})
            CheckRoad(team);
        return std::move(_faults);
    }

private:
    // The format string is checked against the arguments when compiling, so a wrong placeholder
    // count does not build.
    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        _faults.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    const CellData& Cell(int i) const { return *_grid.Cells[std::size_t(i)]; }

    bool IsInside(int x, int z) const { return x >= 0 && x < _grid.GridSizeX && z >= 0 && z < _grid.GridSizeZ; }

    void CheckSize() {
        if (_grid.GridSizeX < SmallestLevel.x || _grid.GridSizeX > LargestLevel.x)
            Fault("GridSizeX: {} is not from {} to {}", _grid.GridSizeX, SmallestLevel.x, LargestLevel.x);
        if (_grid.GridSizeZ < SmallestLevel.y || _grid.GridSizeZ > LargestLevel.y)
            Fault("GridSizeZ: {} is not from {} to {}", _grid.GridSizeZ, SmallestLevel.y, LargestLevel.y);
    }

    void CheckEveryCellListed() {
        // Maps each place inside the grid to the first cell that lists it. A repeated place keeps
        // its first entry, so the fault can name the earlier cell. If Cells[7] repeats the place
        // of Cells[3], the message points to 3, and whatever place was left out shows up as
        // missing below.
        std::map<std::pair<int, int>, int> first;
        for (int i = 0; i < int(_grid.Cells.size()); ++i) {
            const CellData& cell = Cell(i);
            if (!IsInside(cell.CoordX, cell.CoordZ))
                Fault("Cells[{}]: ({}, {}) lies outside the grid of {} x {}", i, cell.CoordX, cell.CoordZ,
                      _grid.GridSizeX, _grid.GridSizeZ);
            else if (const auto [place, isNew] = first.try_emplace({cell.CoordX, cell.CoordZ}, i); !isNew)
                Fault("Cells[{}]: ({}, {}) is listed already, as Cells[{}]", i, cell.CoordX, cell.CoordZ,
                      place->second);
        }
        for (int x = 0; x < _grid.GridSizeX; ++x)
            for (int z = 0; z < _grid.GridSizeZ; ++z)
                if (!first.contains({x, z}))
                    Fault("Cells: ({}, {}) is missing", x, z);
        _byPlace = std::move(first);
    }

    // Judges a cell without looking at others. A road cell's index is left to `CheckRoad`, because
    // its valid range depends on the road's length. An empty slot can give two faults, one for its
    // team and one for its index.
    void CheckCell(int i) {
        const CellData& cell = Cell(i);
        switch (cell.Type) {
        case RQCellType::Conveyor:
            if (cell.Team != RQTeam::Player && cell.Team != RQTeam::Enemy)
                Fault("Cells[{}].Team: a road cell needs the team Player (10) or Enemy (20)", i);
            break;
        case RQCellType::Goal:
            Fault("Cells[{}].Type: 20 (Goal) joins no road; a match makes the last {} road cells goals", i, GoalSize);
            break;
        case RQCellType::Tower:
            Fault("Cells[{}].Type: 30 (Tower) is a slot with a tower, and a level starts with none", i);
            break;
        case RQCellType::None:
            if (cell.Team != RQTeam::None)
                Fault("Cells[{}].Team: an empty slot belongs to no team", i);
            if (cell.ConveyorIndex != -1)
                Fault("Cells[{}].ConveyorIndex: an empty slot has the index -1", i);
            break;
        }
    }

    // Sorts a team's cells into road order by their index. With n cells, every index within 0 to n
    // - 1 and none repeated, no index can be missing, so gaps need no check of their own. With six
    // cells indexed 0, 1, 2, 3, 5, 5, the second 5 is reported, and that also accounts for the
    // absent 4.
    void CheckRoad(RQTeam team) {
        const std::string name = NameOf(team);
        std::vector<int> cells;
        for (int i = 0; i < int(_grid.Cells.size()); ++i)
            if (Cell(i).IsRoad() && Cell(i).Team == team)
                cells.push_back(i);
        const int length = int(cells.size());
        // At least one cell must come before the goal block. The later checks rely on this when
        // they take the last `GoalSize` cells and the rest as spans.
        if (length <= GoalSize) {
            Fault("Cells: the {} road has {} cells and needs at least {}", name, length, GoalSize + 1);
            return;
        }
        std::vector<int> road(std::size_t(length), -1);
        bool isWhole = true;
        for (int i : cells) {
            const int index = Cell(i).ConveyorIndex;
            if (index < 0 || index >= length) {
                Fault("Cells[{}].ConveyorIndex: {} is not from 0 to {}, the {} road's last", i, index, length - 1,
                      name);
                isWhole = false;
            } else if (int& place = road[std::size_t(index)]; place >= 0) {
                Fault("Cells[{}].ConveyorIndex: {} is the {} road's already, at Cells[{}]", i, index, name, place);
                isWhole = false;
            } else {
                place = i;
            }
        }
        // A broken road still has -1 in some places, and the checks below use each entry as a
        // position in `Cells`, so they may only see a whole road.
        if (!isWhole)
            return;
        CheckGoalBlock(team, road);
        CheckSlotsBeside(team, road);
    }

    // Takes the lowest x and z of the last four cells and counts the distinct places within one
    // step of that corner; only a full 2 x 2 block gives four. For (3, 9), (3, 10), (3, 11), (4,
    // 11) the corner is (3, 9), the two cells at z 11 are too far, and only two places remain.
    void CheckGoalBlock(RQTeam team, const std::vector<int>& road) {
        const std::span<const int> goals = std::span(road).last(GoalSize);
        int lowX = Cell(goals[0]).CoordX, lowZ = Cell(goals[0]).CoordZ;
        for (int i : goals) {
            lowX = std::min(lowX, Cell(i).CoordX);
            lowZ = std::min(lowZ, Cell(i).CoordZ);
        }
        std::set<std::pair<int, int>> block;
        for (int i : goals)
            if (Cell(i).CoordX - lowX <= 1 && Cell(i).CoordZ - lowZ <= 1)
                block.emplace(Cell(i).CoordX, Cell(i).CoordZ);
        const int length = int(road.size());
        if (block.size() != std::size_t(GoalSize)) {
            Fault("Cells[{}]: the {} road's last {} cells, from index {}, are no 2 x 2 block", goals[0], NameOf(team),
                  GoalSize, length - GoalSize);
            return;
        }
        // The player's hero stands where its items land; the enemy's at its road's very end.
        const int pivot = team == RQTeam::Player ? goals.front() : goals.back();
        // The pivot differs by team: on a road of 12 cells it is index 8 for the player and index
        // 11 for the enemy. The block's shape alone is therefore not enough; the direction in
        // which the road enters it matters too.
        if (Cell(pivot).CoordX != lowX || Cell(pivot).CoordZ != lowZ)
            Fault("Cells[{}]: the {} hero stands on road index {} at ({}, {}), which must be the goal block's low "
                  "corner ({}, {})",
                  pivot, NameOf(team), Cell(pivot).ConveyorIndex, Cell(pivot).CoordX, Cell(pivot).CoordZ, lowX, lowZ);
    }

    // Looks at the eight neighbours of each cell before the goal block, diagonals included, and is
    // content with the first empty slot. A slot that touches only goal cells does not count.
    // Places beyond the grid's edge are not in the map, so they need no bounds test.
    void CheckSlotsBeside(RQTeam team, const std::vector<int>& road) {
        for (int i : std::span(road).first(road.size() - GoalSize))
            for (int dx = -1; dx <= 1; ++dx)
                for (int dz = -1; dz <= 1; ++dz)
                    if (const auto place = _byPlace.find({Cell(i).CoordX + dx, Cell(i).CoordZ + dz});
                        place != _byPlace.end() && Cell(place->second).Type == RQCellType::None)
                        return;
        Fault("Cells: no empty slot lies beside the {} road, so no tower can reach it", NameOf(team));
    }

    const GridData& _grid;
    // The position in `Cells` of the first cell listed at each (x, z) inside the grid.
    std::map<std::pair<int, int>, int> _byPlace;
    std::vector<std::string> _faults;
};

// Gives an empty text both for a file that cannot be read and for an empty one; the caller treats
// the two alike.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    if (!stream || !(text << stream.rdbuf()))
        return {};
    return text.str();
}

} // namespace

std::vector<std::string> FindGridFaults(const GridData& grid) {
    return GridCheck(grid).Run();
}

// The tests are independent, so the same non-hero theme in both fields gives three faults.
std::vector<std::string> FindEnemyHeroFaults(RQTheme intended, RQTheme substitute) {
    std::vector<std::string> faults;
    for (const auto& [field, theme] :
         {std::pair("IntendedEnemyHeroConfig", intended), std::pair("SubstituteEnemyHeroConfig", substitute)})
        if (!IsHeroTheme(theme))
            faults.push_back(fmt::format("{}: {} is no hero's theme", field, NameOf(theme)));
    if (intended == substitute)
        faults.push_back(fmt::format("SubstituteEnemyHeroConfig: {} is the intended enemy's theme too, so a player of "
                                     "that theme would fight their own hero",
                                     NameOf(substitute)));
    return faults;
}

// Problems are logged and turned into the result: a parse error ends the check with that one
// message, while a grid that parses gets all its faults logged.
bool CheckGridFile(const std::filesystem::path& file, std::string_view source) {
    const std::string text = ReadText(file);
    if (text.empty()) {
        Log::Error("{}: cannot be read", source);
        return false;
    }
    GridData grid;
    try {
        Record::Read(text, source, Record::Mode::ReadStrictly, [&grid](Record& record) { record.Value(grid); });
    } catch (const RecordError& error) {
        Log::Error("{}", error.what());
        return false;
    }
    const std::vector<std::string> faults = FindGridFaults(grid);
    for (const std::string& fault : faults)
        Log::Error("{}: {}", source, fault);
    return faults.empty();
}

int CheckGridFolder(const std::filesystem::path& folder, std::string_view source) {
    std::vector<std::filesystem::path> files;
    // With an error code, a folder that cannot be opened yields no entries instead of an
    // exception, and ends up in the "holds no level file" message.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == GridFileEnding)
            files.push_back(entry.path());
    // The directory's own order is unspecified; sorting keeps the log the same from run to run.
    std::ranges::sort(files);
    if (files.empty())
        Log::Error("{}: holds no level file, and a generated level is picked from there", source);
    for (const std::filesystem::path& file : files)
        CheckGridFile(file, fmt::format("{}/{}", source, file.filename().string()));
    return int(files.size());
}

} // namespace RQ
