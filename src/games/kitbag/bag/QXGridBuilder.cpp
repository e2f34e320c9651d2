/*
 * Turns typed sizes or a JSON file into a grid on screen, and writes the grid back to a file.
 * NewGrid, SaveGrid and LoadGrid run their work inside Attempt, which shows the resulting text or
 * the problem in the status label. Input is checked before ReplaceGrid, because that call destroys
 * the old grid. ReplaceGrid hands back an empty grid, which the caller must then fill.
 */
#include "games/kitbag/bag/QXGridBuilder.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/TextField.h"

#include <fstream>
#include <sstream>

namespace Kitbag {
namespace {

constexpr const char* LayoutFolder = "/__QX/Resources/GridJSONs/";
constexpr const char* LayoutEnding = ".json";

/// The camera is framed for this grid, and moves in proportion for any other.
constexpr Vec2i FramedGrid{6, 12};
constexpr float FramedX = 9.f, XPerColumn = 1.5f;
constexpr float FramedZ = 21.f, ZPerStep = 13.f;
constexpr float FramedSize = 27.f, SizePerStep = 18.f;
constexpr float StepsPerRow = 0.125f;
constexpr float MarginColumns = 0.25f;

void Require(bool condition, const std::string& problem) {
    if (!condition)
        throw std::runtime_error(problem);
}

bool IsSize(int size) {
    return size >= 1 && size <= QXGridBuilder::MaxSize;
}

int TypedSize(const TextField& field, int fallback) {
    // An empty field takes the fallback. Text that is no number becomes 0, which IsSize refuses,
    // so it ends in the same message as a size out of range.
    const int size = field.Text().empty() ? fallback : ParseInt(field.Text()).value_or(0);
    Require(IsSize(size), fmt::format("\"{}\" is not a size from 1 to {}.", field.Text(), QXGridBuilder::MaxSize));
    return size;
}

/// Without the file's ending. No name leads out of the layouts' folder.
std::string PathOf(const std::string& name) {
    Require(name.find_first_of("/\\") == name.npos && !Contains(name, ".."),
            fmt::format("The name \"{}\" must not hold a separator or \"..\".", name));
    return Host::Current().DataFolder().string() + LayoutFolder + name;
}

/// An older file is replaced only by a whole new one.
void WriteLayout(const std::filesystem::path& file, const QXGridData& layout) {
    std::filesystem::create_directories(file.parent_path());
    const std::string unfinished = file.string() + ".tmp";
    // The flush pushes the text out while the stream's state can still be tested, so a failed
    // write throws before the rename. The temporary stream closes at the end of this statement,
    // before the file is moved.
    Require(bool(std::ofstream(unfinished) << ToJson(layout) << std::flush), "Cannot write " + file.string());
    std::filesystem::rename(unfinished, file);
}

QXGridData ReadLayout(const std::string& file) {
    std::ostringstream text;
    // Inserting a buffer that yields no characters sets the fail bit, so a missing file and an
    // empty one are both reported here.
    Require(bool(text << std::ifstream(file).rdbuf()), "Cannot read " + file);
    QXGridData layout = FromJson<QXGridData>(text.str(), file);
    // AdjustCamera depends on this range: with 0 rows its camera size would be 0, and it divides
    // by that size.
    Require(IsSize(layout.GridSizeX) && IsSize(layout.GridSizeY), file + " has no usable grid size.");
    for (const auto& cell : layout.CellDatas)
        Require(cell->CoordX >= 0 && cell->CoordX < layout.GridSizeX && cell->CoordY >= 0 &&
                    cell->CoordY < layout.GridSizeY,
                file + " has a cell outside its grid.");
    return layout;
}

} // namespace

void QXGridBuilder::OnWake() {
    _mainCamera = Scenes::Find<Camera>();
}

void QXGridBuilder::NewGrid() {
    Attempt([this] {
        // Both sizes are read before ReplaceGrid runs, so a bad second field cannot cost the user
        // the present grid.
        const int columns = TypedSize(*_gridSizeXInput, _gridSizeX), rows = TypedSize(*_gridSizeYInput, _gridSizeY);
        ReplaceGrid(columns, rows).NewEmptyGrid(columns, rows);
        ShowFreePlaces();
        return fmt::format("A new grid of {} x {}", columns, rows);
    });
}

void QXGridBuilder::ClearGrid() {
    if (_currentGrid)
        Destroy(_currentGrid->Object());
    _currentGrid = nullptr;
    _status->SetText("");
}

void QXGridBuilder::SaveGrid() {
    if (!_currentGrid)
        return;
    if (_saveName->Text().empty())
        _saveName->SetText("NewLevel-" + DateTime::Now().ToText("HH:mm"));
    Attempt([this] {
        const std::string path = PathOf(_saveName->Text());
        Log::Info("Saving to directory: {}", path);
        // Data needs no gathering first, because the cells change their types in its own records.
        WriteLayout(path + LayoutEnding, _currentGrid->Data);
        return "Saved " + _saveName->Text();
    });
}

void QXGridBuilder::LoadGrid() {
    if (_loadName->Text().empty())
        return;
    Attempt([this] {
        const QXGridData layout = ReadLayout(PathOf(_loadName->Text()) + LayoutEnding);
        ReplaceGrid(layout.GridSizeX, layout.GridSizeY).Init(layout);
        ShowFreePlaces();
        return "Loaded " + _loadName->Text();
    });
}

void QXGridBuilder::AdjustCamera(int gridSizeX, int gridSizeZ) {
    // Eight rows make one step. A grid of 8 x 6 gives -0.75 steps, so x is 2 * 1.5 + 9 = 12, z is
    // 21 - 9.75 = 11.25 and the size is 27 - 13.5 = 13.5.
    const float steps = float(gridSizeZ - FramedGrid.y) * StepsPerRow;
    SceneObject& camera = _mainCamera->Object();
    camera.SetPosition(
        {float(gridSizeX - FramedGrid.x) * XPerColumn + FramedX, camera.Position().y, steps * ZPerStep + FramedZ});
    // Stays above zero for permitted grids: one row gives 27 - 24.75 = 2.25. For 8 x 6 the aspect
    // below comes to 8.25 * 1.5 / 13.5, about 0.92.
    _mainCamera->OrthographicSize = steps * SizePerStep + FramedSize;
    // The size follows the rows alone, so a wide grid needs a wide view.
    _mainCamera->MinAspect = (float(gridSizeX) + MarginColumns) * XPerColumn / _mainCamera->OrthographicSize;
}

// File system errors derive from std::runtime_error, so a failed rename or folder creation is
// reported like a failed Require. Exceptions of other kinds pass through to the caller.
void QXGridBuilder::Attempt(const std::function<std::string()>& action) {
    try {
        _status->SetText(action());
    } catch (const std::runtime_error& problem) {
        Log::Warning("{}", problem.what());
        _status->SetText(problem.what());
    }
}

QXGrid& QXGridBuilder::ReplaceGrid(int columns, int rows) {
    // This also blanks the status, which Attempt fills again once the action returns.
    ClearGrid();
    AdjustCamera(columns, rows);
    _currentGrid = _gridTemplate.InstantiateUnder(this);
    _currentGrid->Object().SetLocalPosition(Vec3(0.f));
    return *_currentGrid;
}

/// In battle the cells outside the bag show only while a tile is dragged.
void QXGridBuilder::ShowFreePlaces() {
    for (const auto& cell : _currentGrid->Cells)
        cell->NoneSR->SetEnabled(true);
}

} // namespace Kitbag
