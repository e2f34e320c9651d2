#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/run/VJLevelConfig.h"

namespace Engine {
class Image;
class Material;
class SpriteRenderer;
} // namespace Engine

namespace VJ {

class VJChestManager;
class VJEndUI;
class VJEnemySpawner;
class VJEnergyManager;
class VJFTUEManager;
class VJGateManager;
class VJLoadingScreen;
class VJMainMenu;
class VJPlayer;
class VJSkillManager;

/// Plays one stage per load of the scene: its waves one after another, then the chest and the gates, and the walk into
/// the picked gate, which loads the scene again for the next stage. What a run keeps across those loads is static.
class VJGameManager : public Component {
public:
    static constexpr const char* ScenePath = "__VJ/Scenes/VJGame";
    /// How far the scenery walks on after each wave.
    static constexpr float WalkDistance = 10.f;

    static inline int StageIndex = 0;
    static inline bool HasRunStarted = false;
    static inline int GoldCollectedInRun = 0;
    static inline bool _finalStage = false;
    /// Raised by the spawner when the current wave's last enemy has died.
    static inline Event<> OnWaveFinished;

    Ref<VJEnemySpawner> EnemySpawner;
    Ref<VJEnergyManager> EnergyManager;
    Ref<VJPlayer> Player;
    Ref<VJGateManager> GateManager;
    Ref<VJSkillManager> SkillManager;
    Ref<VJChestManager> ChestManager;
    Ref<VJMainMenu> MainMenu;
    /// Carries the scrolling world: enemies, chest and gates are parented to it.
    Ref<Transform> BackgroundObjects;
    Ref<Transform> SlowBackground;
    Ref<VJEndUI> EndUI;
    Ref<VJLoadingScreen> LoadingScreen;
    Ref<VJFTUEManager> FTUEManager;
    Ref<RectTransform> GameCanvas;
    /// Their texture scrolls as the hero walks.
    std::vector<Ref<SpriteRenderer>> _backgroundRenderers;
    /// Covers the screen as "_FadeAmount" falls from 1 to -0.05.
    Ref<Image> _fade;
    Ref<SceneObject> _bottomUI;
    Ref<SceneObject> _inGameSettingsButton;
    std::vector<Ref<SceneObject>> _campfires;
    std::vector<const VJLevelConfig*> LevelConfigs;

    static Ref<VJGameManager> Instance() { return _instance; }

    /// The stored 1-based world number, "WorldIndex". A damaged value below 1 counts as 1.
    static int WorldIndex();
    static void SetWorldIndex(int index);
    /// The highest global stage number reached, "MaxReachedStage".
    static int MaxReachedStage();
    static void SetMaxReachedStage(int stage);
    /// The configured world that the current one repeats, from 0.
    static int LevelConfigIndex();
    /// Of the current world; worlds past the list repeat it.
    const VJLevelConfig& LevelConfig() const;
    /// The stage number across worlds, counted with the first world's stage count.
    int GlobalStage() const;

    /// Starts the stage, once.
    void Init();
    void WalkingReady() { _readyForWalking = true; }
    void SucceedStage();
    void ShowEndUI(bool success);
    void Reload();
    void ResetWorldProgress();

    /// Whether the stage has ended in victory or defeat. The first outcome stands.
    bool HasStageEnded() const { return _hasEnded; }

protected:
    /// After the tutorials and the menu, before the hero.
    int ExecutionOrder() const override { return -100; }
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine StartGame();
    Routine WalkOn();
    void EnterPickedGate();
    void FindCamera();
    void SetFade(float amount);
    float Fade() const;

    static inline Ref<VJGameManager> _instance;

    Ref<Transform> _mainCamera;
    Tween _fadeTween;
    bool _readyForWalking = false;
    bool _isInitialized = false;
    bool _hasEnded = false;
};

} // namespace VJ
