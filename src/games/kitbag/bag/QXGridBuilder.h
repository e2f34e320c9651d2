#pragma once

#include "engine/physics/LayerSet.h"
#include "games/kitbag/bag/QXGrid.h"

namespace Engine {
class Camera;
class Label;
class TextField;
} // namespace Engine

namespace Kitbag {

/// The layout tool: makes grids, and writes and reads them as JSON files. It has no part in a battle.
class QXGridBuilder : public Component {
public:
    /// The most columns, and the most rows.
    static constexpr int MaxSize = 64;

    Template<QXGrid> _gridTemplate;
    int _gridSizeX = 4;
    int _gridSizeY = 3;
    LayerSet _cellLayer;
    Ref<TextField> _saveName;
    Ref<TextField> _loadName;
    Ref<TextField> _gridSizeXInput;
    Ref<TextField> _gridSizeYInput;
    /// Says how the latest action went.
    Ref<Label> _status;

    Ref<QXGrid> CurrentGrid() const { return _currentGrid; }

    // What cannot be done is reported, and leaves the grid as it is.
    void NewGrid();
    void ClearGrid();
    void SaveGrid();
    void LoadGrid();
    /// The tool lays its grid on the ground, so rows run along z.
    void AdjustCamera(int gridSizeX, int gridSizeZ);

private:
    void OnWake() override;
    void Attempt(const std::function<std::string()>& action);
    QXGrid& ReplaceGrid(int columns, int rows);
    void ShowFreePlaces();

    Ref<QXGrid> _currentGrid;
    Ref<Camera> _mainCamera;
};

} // namespace Kitbag
