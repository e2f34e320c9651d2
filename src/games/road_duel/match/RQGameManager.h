#pragma once

#include "engine/physics/LayerSet.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Gradient.h"
#include "games/road_duel/match/RQLevelConfig.h"

#include <memory>

namespace Engine {
class Camera;
}

namespace RQ {

class RQCollectibleManager;
class RQConveyorManager;
class RQEndUI;
class RQEnemyAIController;
class RQGoldManager;
class RQGrid;
class RQHeroManager;
class RQPreMatchManager;
class RQTopBar;
class RQTowerPlacementButton;
class RQTowerPlacementManager;

/// Runs one match: settles the level and both heroes, builds the board, starts the match's systems in order, and
/// counts the win or the loss when a hero dies.
class RQGameManager : public Component {
public:
    static constexpr const char* WonAmountKey = "WonAmount";
    static constexpr const char* LostAmountKey = "LostAmount";
    static constexpr const char* MainMenuScene = "__RQ/Scenes/RQMainMenu";
    static constexpr int MinDamageForColorChange = 15;
    static constexpr int MaxDamageForColorChange = 45;

    static inline Ref<RQGameManager> Instance;
    /// Set by the menu before it loads the match; a match opened directly plays its own level.
    static inline std::shared_ptr<RQLevelConfig> LevelToPlay;
    /// The scale of every floating number of the match.
    static inline float FontSizeMultiplier = 1.f;

    std::shared_ptr<RQLevelConfig> LevelConfig;
    Template<RQGrid> _gridTemplate;
    /// Shown on `MainCanvas` when a hero dies.
    Template<RQEndUI> _endUITemplate;
    Ref<RQConveyorManager> ConveyorManager;
    Ref<RQHeroManager> HeroManager;
    /// The screen canvas, which the end panel goes on.
    Ref<RectTransform> MainCanvas;
    Ref<RQEnemyAIController> EnemyAIController;
    Ref<RQCollectibleManager> CollectibleManager;
    Ref<RQGoldManager> GoldManager;
    std::vector<Ref<RQTowerPlacementButton>> TowerPlacementButtons;
    Ref<RQTowerPlacementManager> TowerPlacementManager;
    Ref<RQTopBar> TopBar;
    Ref<RQPreMatchManager> PreMatchManager;
    /// What a tap that picks an attack tower meets.
    LayerSet AttackTowerClickLayer;
    /// Scenery moved to fit the grid's size.
    Ref<Transform> _environmentRight;
    Ref<Transform> _environmentTop;
    /// The colours of hits from `MinDamageForColorChange` to `MaxDamageForColorChange`.
    Gradient TextColorGradient;

    Ref<RQGrid> CurrentGrid;
    std::shared_ptr<RQHeroConfig> EnemyHeroConfig;

    const std::shared_ptr<RQHeroConfig>& PlayerHeroConfig() const { return LevelConfig->PlayerHeroConfig; }
    RQTheme PlayerTheme() const { return LevelConfig->PlayerHeroConfig->Theme; }
    RQTheme EnemyTheme() const { return EnemyHeroConfig->Theme; }
    bool HasEnded() const { return _hasEnded; }

    /// `team` is the team whose hero died. Only the first death counts.
    void EndTheGame(RQTeam team);
    void ReturnToMainMenu();

    void AdjustCamera(int gridWidth, int gridHeight);
    void AdjustEnvironment(int gridWidth, int gridHeight);
    void AdjustFontSize(int gridWidth, int gridHeight);
    /// Where the main camera stands over a grid of that size.
    static Vec3 CameraPosition(int gridWidth, int gridHeight);
    static float FontSizeFor(int gridWidth, int gridHeight);

protected:
    int ExecutionOrder() const override { return -100; }
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void BuildGrid();
    void SelectTappedAttackTower() const;

    Ref<Camera> _mainCamera;
    bool _hasEnded = false;
};

} // namespace RQ
