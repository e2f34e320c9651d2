#pragma once

#include "engine/physics/LayerSet.h"
#include "games/kitbag/bag/QXGridManager.h"

namespace Engine {
class Camera;
}

namespace Kitbag {

/// Lets the player drag pieces between the board and the bag, and merge them, while no wave is being fought.
class QXInputManager : public Component {
public:
    /// After every drop.
    static inline Event<> OnInputFinished;
    /// The weapons count themselves in when `OnInputFinished` is raised.
    static inline int ItemsTouchingHeroes = 0;
    /// A drag is under way.
    static inline bool InputActive = false;
    static inline bool Disabled = false;

    LayerSet _placeableLayer;
    LayerSet _cellLayer;
    LayerSet _bottomBoardLayer;
    /// Keeps the piece out from under the finger.
    Vec2 _mouseOffset{-1.f, 1.f};

    /// Shows or hides the places where the bag can grow.
    static void SetNoneCellsActive(bool active);

    /// The piece that is being dragged, if any.
    Ref<IPlaceable> CurrentPlaceable() const { return _currentPlaceable; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { InputActive = false; }

private:
    void TryPickUp();
    void PickUp(IPlaceable& placeable, Vec3 grabPoint);
    void Drag();
    void FollowMouse();
    void HighlightCells();
    void UpdatePowerPanel();
    std::vector<Ref<IPlaceable>> HighlightedPlaceables() const;
    void FinishDrag();

    // The drop rules, in "QXInputManagerDrop.cpp".
    void HandlePlacement();
    void DropOnGrid(QXCell& pivot);
    void Place(QXCell& pivot);
    void DropBesideGrid();
    IPlaceable* MergeTargetBesideGrid() const;
    void MergeInto(IPlaceable& target);
    void LeaveSlot();
    void ReturnToOrigin();
    void DisposePlacement(bool destroy, bool returnToBoard);

    Ref<Camera> _mainCamera;
    Ref<IPlaceable> _currentPlaceable;
    Vec2 _initialPlaceableOffset{0.f};
    Ref<QXCell> _highlightedPivotCell;
    Ref<QXCell> _powerPanelUpdateCell;
    CellColors _cellsToHighlight;
};

} // namespace Kitbag
