#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/fishing/Namespaces.h"

namespace Engine {
class Button;
} // namespace Engine

namespace _Fishing {

class EndUI;
class EnemySpawner;
class Hook;
class LevelConfig;
class PlayerViking;
class UpgradeManager;

/// Runs one level per visit of the scene: Play starts a wave, a cleared wave waits for the hook and offers the
/// upgrades, and the last wave or the viking's death opens the end panel. It owns the input gate of the hook.
class GameManager : public Component {
public:
    /// Whether the hook accepts touches; off until the first Play and between waves.
    static inline bool InputEnabled = false;
    /// Raised by the spawner when every enemy of a wave is dead; true for the level's last wave.
    static inline Event<bool> OnWaveFinished;
    /// Raised once when the level ends; true for a win.
    static inline Event<bool> OnLevelFinished;

    Ref<_Fishing::EnemySpawner> EnemySpawner;
    Ref<_Fishing::Hook> Hook;
    Ref<_Fishing::PlayerViking> PlayerViking;
    Ref<_Fishing::UpgradeManager> UpgradeManager;
    Ref<Button> PlayButton;
    /// Holds the upgrade cards and the play button between waves.
    Ref<SceneObject> BottomPanel;
    Ref<EndUI> VictoryUI;
    Ref<EndUI> DefeatUI;
    /// The level being played; the scene picks it from the stored selection.
    const LevelConfig* Level = nullptr;

    static Ref<GameManager> Instance() { return _instance; }

    /// The level chosen in the menu, "SelectedLevelIndex".
    static int SelectedLevelIndex();
    static void SetSelectedLevelIndex(int index);
    /// The highest level that may be played, "LastUnlockedLevelIndex".
    static int LastUnlockedLevelIndex();
    static void SetLastUnlockedLevelIndex(int index);

    void OnPlayButtonPressed();
    void FinishWave(bool isLastWave);
    void DisplayUpgrades();
    /// The first outcome stands: later calls do nothing.
    void ShowFinishUI(bool success);
    void ReturnToMainMenu();

    bool IsFinishUIVisible() const { return _finishUIVisible; }

protected:
    /// Before the tutorial, which reads the instance when it starts.
    int ExecutionOrder() const override { return -100; }
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine WaitForHookThenFinish(bool isLastWave);
    void AfterWave(bool isLastWave);
    /// A won level opens the one after it in the menu.
    static void UnlockNextLevel();

    static inline Ref<GameManager> _instance;

    Tween _victoryDelay;
    Tween _bottomPanelTween;
    RoutineHandle _waitForHook;
    bool _finishUIVisible = false;
};

} // namespace _Fishing
