/*
 * Runs the level layout tool: it turns mouse input into road edits and text fields into new, saved
 * or loaded grids. OnFrame finds the cell under the pointer and passes it to AddToRoad,
 * RemoveFromRoad or Rotate. Road edits change the grid's data first, then its cell lists, then the
 * looks. The file and size actions run inside Attempt, which turns a runtime error into a status
 * text, and both new and loaded grids are put on show by ReplaceGrid.
 */
#include "games/road_duel/grid/RQGridBuilder.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Host.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/TextField.h"
#include "games/road_duel/grid/RQCellEditorLook.h"
#include "games/road_duel/grid/RQGridFiles.h"

namespace RQ {
namespace {

/// The camera is framed for the smallest level, and moves in proportion for any other.
constexpr float FramedX = 9.f, XPerStep = 6.f;
constexpr float FramedZ = 21.f, ZPerStep = 13.f;
constexpr float FramedSize = 27.f, SizePerStep = 18.f;
constexpr float RayLength = 1000.f;

// The exception is meant for Attempt, which shows its text in the status label, so call this from
// within an action.
void Require(bool condition, const std::string& problem) {
    if (!condition)
        throw std::runtime_error(problem);
}

int TypedSize(const TextField& field, int fallback) {
    // An empty field takes the fallback. Text that is no number becomes 0, which the range check
    // below rejects with the same message as a size out of range.
    const int size = field.Text().empty() ? fallback : ParseInt(field.Text()).value_or(0);
    Require(size >= 1 && size <= MaxGridSize,
            fmt::format("\"{}\" is not a size from 1 to {}.", field.Text(), MaxGridSize));
    return size;
}

// Cells are laid down column by column, so (x, z) is at index x * rows + z: with 20 rows, (2,3) is
// at 43.
GridData EmptyGrid(int columns, int rows) {
    GridData data(columns, rows);
    for (int x = 0; x < columns; ++x)
        for (int z = 0; z < rows; ++z)
            data.Cells.emplace_back(CellData{.CoordX = x, .CoordZ = z});
    return data;
}

/// The cell's record as the grid's lists hold it, so that an edit reaches what is saved.
const SharedCellData* RecordOf(const RQGrid& grid, const RQCell& cell) {
    for (const SharedCellData& record : grid.Data.Cells)
        if (record.IsSameRecord(cell.Data))
            return &record;
    return nullptr;
}

} // namespace

void RQGridBuilder::OnWake() {
    _mainCamera = Scenes::Find<Camera>();
}

void RQGridBuilder::NewGrid() {
    Attempt([this] {
        // Both sizes are checked before ReplaceGrid runs, so a bad entry leaves the grid on show
        // untouched.
        const int columns = TypedSize(*_gridSizeXInput, _gridSizeX), rows = TypedSize(*_gridSizeZInput, _gridSizeZ);
        ReplaceGrid(EmptyGrid(columns, rows));
        return fmt::format("A new grid of {} x {}", columns, rows);
    });
}

void RQGridBuilder::SaveGrid() {
    if (!_currentGrid)
        return;
    if (_saveName->Text().empty())
        _saveName->SetText("NewLevel-" + DateTime::Now().ToText("HH:mm"));
    Attempt([this] {
        const std::filesystem::path file = GridFilePath(Host::Current().DataFolder(), _saveName->Text());
        Log::Info("Saving to directory: {}", (file.parent_path() / file.stem()).string());
        WriteGridFile(file, _currentGrid->Data);
        return "Saved " + _saveName->Text();
    });
}

void RQGridBuilder::LoadGrid() {
    if (_loadName->Text().empty())
        return;
    Attempt([this] {
        // Read and checked in full before the grid on show goes.
        GridData data = ReadGridFile(GridFilePath(Host::Current().DataFolder(), _loadName->Text()));
        ReplaceGrid(std::move(data));
        return "Loaded " + _loadName->Text();
    });
}

void RQGridBuilder::AdjustCamera(int gridSizeX, int gridSizeZ) {
    if (!_mainCamera)
        return;
    // Both factors are 0 for a grid of 6 x 12 and 1 for 10 x 20. The latter puts the camera at x
    // 15 and z 34 with size 45, and MinAspect becomes 10.5 * 3 / 90 = 0.35. The camera's height
    // stays as it was.
    const float a = float(gridSizeX - 6) * 0.25f, b = float(gridSizeZ - 12) * 0.125f;
    SceneObject& camera = _mainCamera->Object();
    camera.SetPosition({a * XPerStep + FramedX, camera.Position().y, b * ZPerStep + FramedZ});
    _mainCamera->OrthographicSize = b * SizePerStep + FramedSize;
    // The size follows the rows alone, so a wide grid needs a wide view.
    _mainCamera->MinAspect = (float(gridSizeX) + 0.5f) * RQGrid::CellSize / (2.f * _mainCamera->OrthographicSize);
}

void RQGridBuilder::AddToRoad(RQCell& cell, RQTeam team) {
    const SharedCellData* record = _currentGrid ? RecordOf(*_currentGrid, cell) : nullptr;
    // A cell already on a road is refused here, before the cell lists change, so they stay in step
    // with the data. To change teams, it must first be removed.
    if (!record || !_currentGrid->Data.AddToRoad(*record, team))
        return;
    (team == RQTeam::Player ? _currentGrid->PlayerCells : _currentGrid->EnemyCells).emplace_back(cell);
    RefreshLooks();
}

void RQGridBuilder::RemoveFromRoad(RQCell& cell) {
    const SharedCellData* record = _currentGrid ? RecordOf(*_currentGrid, cell) : nullptr;
    if (!record || !_currentGrid->Data.RemoveFromRoad(*record))
        return;
    // The record has lost its team by now, so both lists are searched.
    for (std::vector<Ref<RQCell>>* road : {&_currentGrid->PlayerCells, &_currentGrid->EnemyCells})
        std::erase_if(*road, [&cell](const Ref<RQCell>& other) { return other.Get() == &cell; });
    // All looks are redrawn because removing a cell lowers the index of the later ones on its
    // road.
    RefreshLooks();
}

void RQGridBuilder::Rotate(RQCell& cell, bool clockwise) {
    if (RQCellEditorLook* look = cell.Object().Get<RQCellEditorLook>())
        look->Rotate(clockwise);
}

void RQGridBuilder::OnFrame() {
    // A press that the interface took must not also edit the cell behind it.
    if (!_currentGrid || Input::UiTookPress())
        return;
    const bool left = Input::ButtonWentDown(Input::PointerButton::Left);
    const bool right = Input::ButtonWentDown(Input::PointerButton::Right);
    const bool middle = Input::ButtonWentDown(Input::PointerButton::Middle);
    const float wheel = Input::Wheel().y;
    // Leaving here spares the raycast on frames without input.
    if (!left && !right && !middle && wheel == 0.f)
        return;
    RQCell* cell = CellUnderPointer();
    if (!cell)
        return;
    // One edit is made per frame: left goes before right, then middle, then the wheel.
    if (left || right)
        AddToRoad(*cell, left ? RQTeam::Player : RQTeam::Enemy);
    else if (middle)
        RemoveFromRoad(*cell);
    else
        Rotate(*cell, wheel > 0.f);
}

RQCell* RQGridBuilder::CellUnderPointer() const {
    if (!_mainCamera)
        return nullptr;
    const std::optional<RayHit> hit =
        Physics::Raycast(_mainCamera->ScreenToRay(Input::PointerPosition()), RayLength, _cellLayer);
    // The collider hit may sit on a child object, so the cell is looked for up the hierarchy.
    return hit ? hit->Object().GetInParents<RQCell>() : nullptr;
}

void RQGridBuilder::Attempt(const std::function<std::string()>& action) {
    try {
        _status->SetText(action());
    } catch (const std::runtime_error& problem) {
        Log::Warning("{}", problem.what());
        _status->SetText(problem.what());
    }
}

RQGrid& RQGridBuilder::ReplaceGrid(GridData data) {
    if (_currentGrid)
        Destroy(_currentGrid->Object());
    AdjustCamera(data.GridSizeX, data.GridSizeZ);
    RQGrid& grid = _gridTemplate.InstantiateUnder(Object());
    // RefreshLooks reads _currentGrid, so it is set before that call.
    _currentGrid = grid;
    grid.Init(std::move(data), RQTheme::Debug, RQTheme::Debug, true);
    RefreshLooks();
    return grid;
}

void RQGridBuilder::RefreshLooks() {
    for (const Ref<RQCell>& cell : _currentGrid->Cells)
        if (RQCellEditorLook* look = cell ? cell->Object().Get<RQCellEditorLook>() : nullptr)
            look->Refresh();
}

} // namespace RQ
