#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/run/BattleCamera.h"
#include "games/kitbag/run/WaveLoop.h"
#include "games/kitbag/run/WaveReporter.h"

namespace Engine {
class Button;
class Canvas;
class ParticleSystem;
} // namespace Engine

namespace Drune {
class HealthBar;
}

namespace Kitbag {

class QXBagCastleConnectorBase;
class QXBottomBoard;
class QXBuyButton;
class QXDiamondPurchasePopup;
class QXDifficultyManager;
class QXEndUI;
class QXEnemyAIController;
class QXGridManager;
class QXInfoPanel;
class QXInputManager;
class QXPowerPanel;
class QXProgressBar;
class QXReviveManager;
class QXSaveManager;
class QXSoldierSpawner;
class QXUniqueItemButton;
class QXUniqueItemManager;
class QXWaveClearedUI;
struct QXSoldierVisualsConfig;
struct QXTalentConfig;
struct QXWaveConfig;
struct QXWeaponConfig;

/// Plays one world from the wave where the run stands to its end, and is the hub through which the battle's classes
/// reach each other.
class QXGameManager : public Component {
public:
    /// After every finished wave, and after the victory.
    static inline Event<> OnBattleEnd;
    /// When the wave's last enemy has died, or a revive has ended the wave.
    static inline Event<> OnWaveFinished;

    Ref<QXGridManager> GridManager;
    Ref<QXBottomBoard> BottomBoard;
    Ref<QXSoldierSpawner> SoldierSpawner;
    Ref<QXEnemyAIController> EnemyAIController;
    Ref<QXSaveManager> SaveManager;
    Ref<QXInputManager> InputManager;
    Ref<QXReviveManager> ReviveManager;
    Ref<QXUniqueItemManager> UniqueItemManager;
    Ref<QXDifficultyManager> DifficultyManager;
    QXSoldierVisualsConfig* SoldierVisualsConfig = nullptr;
    QXTalentConfig* TalentConfig = nullptr;
    Ref<QXProgressBar> ProgressBar;
    Ref<QXInfoPanel> InfoPanel;
    Ref<QXPowerPanel> PowerPanel;
    Ref<QXDiamondPurchasePopup> DiamondPurchasePopup;
    QXWeaponConfig* WeaponConfig = nullptr;
    Ref<QXEndUI> _endUI;
    Ref<Transform> GridScalePivot;
    Ref<QXBuyButton> _buyButton;
    Ref<QXUniqueItemButton> _uniqueItemButton;
    Ref<Button> StartButton;
    Ref<SceneObject> _hardWaveIndicator;
    Ref<SceneObject> _bossWaveIndicator;
    Ref<HealthBar> BossHealthBar;
    Ref<QXWaveClearedUI> _waveClearedUI;
    std::vector<Ref<ParticleSystem>> _waveClearedParticles;
    Ref<SceneObject> _emptyCellAlert;
    std::vector<Ref<QXBagCastleConnectorBase>> BagCastleConnectors;
    Ref<Engine::Canvas> Canvas;
    Ref<SceneObject> Environment;
    Ref<SceneObject> _mainMenuPopupBG;
    Ref<SceneObject> _mainMenuPopupContent;
    int _bagCastleConnectorIndex = 0;

    /// Empty outside the battle scene.
    static Ref<QXGameManager> Instance() { return _instance; }
    static Ref<Camera> MainCamera();
    static QXWaveConfig& CurrentWaveConfig();

    /// Of the wave in progress, or next to be fought.
    static int CurrentWaveIndex() { return _currentWaveIndex; }
    static void SetCurrentWaveIndex(int index) { _currentWaveIndex = index; }
    static int CurrentWorldIndex();
    static void SetCurrentWorldIndex(int index);
    static int OrdinalCurrentWorldIndex() { return CurrentWorldIndex() + 1; }
    /// The world's number as the level of a report.
    static std::string LevelText() { return std::to_string(OrdinalCurrentWorldIndex()); }
    /// The configured world that the current one repeats.
    static int EffectiveCurrentWorldIndex();
    /// Fresh starts of the current world since its last victory.
    static int AttemptCount();
    static void SetAttemptCount(int count);
    static int GetGlobalWaveIndex(int localWaveIndex);

    bool IsBattleStarted() const { return _isBattleStarted; }
    void SetIsBattleStarted(bool started) { _isBattleStarted = started; }
    /// From an accepted start until the wave's end has been saved: what moved in the bag meanwhile would be lost.
    bool IsWaveUnsaved() const { return _waveLoop.IsWaveUnsaved(); }
    Ref<QXBagCastleConnectorBase> ActiveBagCastleConnector() const;
    Ref<QXBuyButton> SummonButton() const;

    void StartBattle();
    void ShowEndUI(bool success) { StartRoutine(ShowEndUIRoutine(success)); }
    void DebugWin();
    void DebugLose() { ShowEndUI(false); }

    void OpenMainMenuPopup();
    void CloseMainMenuPopup();
    void OnReturnToMainMenuClicked();
    void ReturnToMainMenu();

    void ShakeScreen() { _camera.Shake(); }
    void PanCameraDown(bool down) { _camera.PanDown(down); }

protected:
    int ExecutionOrder() const override { return -1000; }
    void OnWake() override;
    void OnStart() override;

private:
    bool TryResumeRun();
    void BeginFreshRun();

    Routine ShowEndUIRoutine(bool success);
    void EndInVictory();
    void EndInDefeat();

    Ref<SceneObject> FindForgottenTile() const;
    void AlertForgottenTile(Ref<SceneObject> tile);

    static inline Ref<QXGameManager> _instance;
    static inline int _currentWaveIndex = 0;

    BattleCamera _camera;
    WaveReporter _reporter{*this};
    WaveLoop _waveLoop{*this, _camera, _reporter};
    Tween _emptyCellAlertSequence;
    Tween _mainMenuPopupTween;
    bool _isBattleStarted = false;
    bool _emptyCellOnBoardAlerted = false;
};

} // namespace Kitbag
