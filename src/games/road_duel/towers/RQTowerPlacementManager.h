#pragma once

#include "engine/physics/LayerSet.h"
#include "engine/physics/Plane.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/road_duel/grid/RQGridData.h"
#include "games/road_duel/towers/RQTowerType.h"

#include <map>

namespace Engine {
class Camera;
}

namespace RQ {

class RQCell;
class RQGoldManager;
class RQTowerBase;
class RQTutorialTowerSlots;

/// The player's purchase of a tower: the tower follows the finger over the board, the free slot beneath it glows,
/// and letting go over it places and pays for the tower. It works while time stands still, as in the tutorial.
class RQTowerPlacementManager : public Component {
public:
    static constexpr const char* GameFTUECompletedKey = "GameFTUECompleted";
    /// The height at which a dragged tower floats over the board.
    static constexpr float DragHeight = 3.f;

    Ref<RQGoldManager> _goldManager;
    /// One for each type; the heroes' starting powers and the opponent make their towers from these too.
    std::vector<Template<RQTowerBase>> _towerTemplates;
    LayerSet _cellLayer;
    /// The match tutorial, whose slots a tower must go near until the tutorial is completed.
    Ref<RQTutorialTowerSlots> _ftueGame;
    /// Where the tower floats from the finger, so that the finger does not hide it.
    Vec2 _mouseOffset{-1.f, 1.f};
    std::map<RQTheme, Sprite> _attackTowerIcons;
    std::map<RQTheme, Sprite> _slowTowerIcons;
    std::map<RQTheme, Sprite> _goldTowerIcons;

    /// Nothing while a tower is being dragged.
    void StartPlacingTower(RQTowerType type);
    Sprite GetTowerIcon(RQTheme theme, RQTowerType type) const;
    /// A new tower of the type, for the team and in its hero's theme, ready to go on a cell.
    RQTowerBase& MakeTower(RQTowerType type, RQTheme theme, ObjectRef parent) const;

    bool IsPlacingTower() const { return _isPlacingTower; }
    /// The free slot under the dragged tower; the opponent keeps off it.
    Ref<RQCell> HighlightedCell() const { return _highlightedCell; }
    RQTowerBase* CurrentTower() const { return _currentTower.Get(); }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void FollowPointer();
    void HighlightCell();
    void HandlePlacement();
    RQCell* PlacementTarget() const;
    bool FitsTutorial(RQTowerType type, const RQCell& cell) const;
    void SetHighlight(RQCell* cell);
    void StopPlacing();

    Ref<RQTowerBase> _currentTower;
    Ref<Camera> _mainCamera;
    bool _isPlacingTower = false;
    Plane _groundPlane;
    Tween _cellHighlightSequence;
    Ref<RQCell> _occupiedCell;
    Ref<RQCell> _highlightedCell;
};

} // namespace RQ
