#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "games/road_duel/grid/RQGridData.h"
#include "games/road_duel/towers/RQTutorialTowerSlots.h"

namespace Engine {
class Camera;
}
namespace Drune {
class RQFTUEHand;
}

namespace RQ {

class RQCollectibleBase;
class RQCollectibleManager;
class RQEnemyAIController;
class RQFTUEArrow;
class RQFTUEPopup;
class RQTowerPlacementButton;

/// The first match's lessons: with the opponent stopped and the clock standing still, the board is explained page by
/// page, the player puts an attack, a gold and a slow tower on given slots and collects three power-ups, and then
/// the real duel begins.
class RQFTUEGame : public RQTutorialTowerSlots {
public:
    static constexpr const char* CompletedKey = "GameFTUECompleted";

    Template<RQFTUEPopup> _popupTemplate;
    Template<Drune::RQFTUEHand> _handTemplate;
    Template<RQFTUEArrow> _arrowTemplate;
    Ref<RectTransform> _mainCanvas;
    Ref<RQTowerPlacementButton> _attackTowerButton;
    Ref<RQTowerPlacementButton> _slowTowerButton;
    Ref<RQTowerPlacementButton> _goldTowerButton;
    Ref<Transform> _playerHealthText;
    Ref<RQEnemyAIController> _enemyAIController;
    Ref<RQCollectibleManager> _collectibleManager;
    Ref<Transform> _topBar;
    bool _disableFTUE = false;

    void OnTowerPlaced(RQTowerType type, RQTeam team);

    static bool Completed();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine Play();
    Routine ExplainBoard();
    Routine ExplainRoads();
    /// Shows the pages, lets the tower's button work from page `unlockAt` on, and waits for the tower on its slot.
    Routine TeachTower(RQTowerType type, Vec2i slot, std::vector<std::string> pages, int gold, std::size_t unlockAt);
    RectTransform& AddHandPath(RQTowerType type, Vec2i slot);
    Routine TeachPowerUps();
    Routine Page(std::string text);
    void SetTowerButtons(bool interactable);
    Ref<RQTowerPlacementButton> ButtonOf(RQTowerType type) const;
    /// The slot's pixel on screen.
    Vec2 ScreenPointOf(Vec2i slot) const;
    /// Pixels to a canvas unit.
    float CanvasScale() const;
    void DismissPopup();

    Ref<RQFTUEPopup> _popup;
    Ref<Camera> _mainCamera;
    bool _ftueAttackTowerPlaced = false;
    bool _ftueSlowTowerPlaced = false;
    bool _ftueGoldTowerPlaced = false;
    std::vector<Ref<RQCollectibleBase>> _powerUps;
};

} // namespace RQ
