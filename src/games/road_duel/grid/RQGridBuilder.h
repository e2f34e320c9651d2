#pragma once

#include "engine/physics/LayerSet.h"
#include "engine/scene/Template.h"
#include "games/road_duel/grid/RQGrid.h"

#include <functional>

namespace Engine {
class Camera;
class Label;
class TextField;
} // namespace Engine

namespace RQ {

/// The layout tool: lays both roads on a grid by mouse, and writes and reads level files. The left button adds a
/// cell to the player's road and the right one to the enemy's, in the order of the clicks; the middle button takes a
/// cell off its road; the wheel turns a road cell's arrow. It has no part in a match.
class RQGridBuilder : public Component {
public:
    Template<RQGrid> _gridTemplate;
    int _gridSizeX = 10;
    int _gridSizeZ = 20;
    LayerSet _cellLayer;
    Ref<TextField> _saveName;
    Ref<TextField> _loadName;
    Ref<TextField> _gridSizeXInput;
    Ref<TextField> _gridSizeZInput;
    /// Says how the latest action went.
    Ref<Label> _status;

    Ref<RQGrid> CurrentGrid() const { return _currentGrid; }

    // What cannot be done is reported, and leaves the grid as it is.
    void NewGrid();
    void SaveGrid();
    void LoadGrid();
    void AdjustCamera(int gridSizeX, int gridSizeZ);

    // The mouse's edits, also for a caller that knows the cell.
    void AddToRoad(RQCell& cell, RQTeam team);
    void RemoveFromRoad(RQCell& cell);
    void Rotate(RQCell& cell, bool clockwise);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void Attempt(const std::function<std::string()>& action);
    RQGrid& ReplaceGrid(GridData data);
    RQCell* CellUnderPointer() const;
    void RefreshLooks();

    Ref<RQGrid> _currentGrid;
    Ref<Camera> _mainCamera;
};

} // namespace RQ
