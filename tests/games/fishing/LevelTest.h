/*
 * Loads the real level scene and gives tests short ways to reach its run controller and to press
 * Play or kill a wave. Enter must come first, since the accessors reach everything through the
 * controller's instance, which the loaded scene provides.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "games/fishing/FishingGame.h"
#include "games/fishing/ScenePaths.h"
#include "games/fishing/enemies/Enemy.h"
#include "games/fishing/enemies/EnemySpawner.h"
#include "games/fishing/hook/Hook.h"
#include "games/fishing/run/GameManager.h"
#include "games/fishing/upgrades/EndUI.h"
#include "games/fishing/viking/PlayerViking.h"
#include "support/EngineTest.h"

namespace _Fishing {

/// The shipped fishing level, loaded as the menu loads it.
class LevelTest : public EngineTest {
protected:
    // The tutorial counts as done once its key is stored, so the key has to be written before the
    // scene loads.
    void Enter(bool withTutorial = false) {
        if (!withTutorial)
            Store::SetInt("FTUEGameCompleted", 1);
        Game().Register();
        Scenes::Load(ScenePaths::Game);
        RunFrames(2);
    }

    static GameManager& Run() { return *GameManager::Instance(); }
    static Hook& TheHook() { return *Run().Hook; }
    static PlayerViking& Viking() { return *Run().PlayerViking; }
    static EnemySpawner& Spawner() { return *Run().EnemySpawner; }
    static bool PanelShown() { return Run().BottomPanel->IsActive(); }

    void PressPlay() {
        Run().PlayButton->OnClick.Raise();
        RunFrames();
    }

    void KillWave() {
        // Loops over a copy, since a death may change the spawner's list, and skips references
        // whose enemy is already gone.
        for (const Ref<Enemy>& enemy : std::vector(Spawner().AliveEnemies))
            if (enemy)
                enemy->TakeDamage(1e6f);
        RunFrames();
    }
};

} // namespace _Fishing
