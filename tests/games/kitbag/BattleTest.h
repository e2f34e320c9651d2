#pragma once

#include "framework/prefs/Prefs.h"
#include "games/kitbag/KitbagGame.h"
#include "games/kitbag/ScenePaths.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/run/QXGameManager.h"
#include "publisher/local/Answers.h"
#include "support/EngineTest.h"

namespace Kitbag {

/// The real battle scene, past the tutorial. A test may change the store and `World()` before it calls `EnterBattle`.
class BattleTest : public EngineTest {
protected:
    BattleTest() {
        Publisher::Answers::Advert = Publisher::Answers::Purchase = Publisher::Answer::Ok;
        Kitbag::Game().Register();
        Prefs::CheckBuildSignature();
        Prefs::SetInt("FTUECompleted", 1);
        ChooseWorld(0);
    }

    static void ChooseWorld(int index) {
        QXWorldSelectorUI::SetLatestWorldUnlocked(index);
        QXWorldSelectorUI::SetCurrentWorldIndex(index);
        QXWorldSelectorUI::ListWorlds();
    }

    static QXWaveConfig& World() { return QXGameManager::CurrentWaveConfig(); }
    static QXGameManager& Game() { return *QXGameManager::Instance(); }

    /// Waves whose one enemy never comes, so that only the test ends them.
    static void MakeQuietWaves(int count) {
        const QXSoldierSpawnData enemy{QXTeam::Enemy, QXPlaceableName::Soldier, 0, QXPlaceableName::Knife};
        World().Waves.assign(std::size_t(count), {.Squads = {{.Data = enemy, .Count = 1}}, .InitialSpawnDelay = 1e6f});
    }

    /// Ends in the preparation of the first wave, or of the saved one.
    void EnterBattle() {
        Scenes::Load(ScenePaths::Battle);
        RunFrames(3);
    }

    /// Ends once the wave has begun, whatever lies in the bag.
    void StartWave() {
        const int reports = CountLogged("game_started");
        for (int press = 0; press < 2 && !Game().IsBattleStarted(); ++press)
            Game().StartBattle();
        ASSERT_TRUE(RunUntil([&] { return CountLogged("game_started") > reports; }, 2.f));
    }
};

} // namespace Kitbag
