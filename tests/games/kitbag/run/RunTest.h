/*
 * Gives the run tests a battle whose waves end on command, with shortcuts to clear or lose one.
 * EnterBattle has to come first, since the helpers reach into the running battle.
 */
#pragma once

#include "../BattleTest.h"
#include "engine/text/Label.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/run/QXEnemyAIController.h"
#include "games/kitbag/run/QXReviveManager.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {

/// A world of ten waves that end when the test says so.
class RunTest : public BattleTest {
protected:
    RunTest() { MakeQuietWaves(10); }

    static QXReviveManager& Revive() { return *Game().ReviveManager; }
    static QXSoldierSpawner::Soldiers Enemies() { return Game().SoldierSpawner->AliveSoldiers[QXTeam::Enemy]; }
    static std::string TextAt(std::string_view path) {
        return Ref(Scenes::Root().Find(path))->Get<Label>()->PlainText();
    }

    void AwaitPreparation() {
        ASSERT_TRUE(RunUntil([] { return !Game().IsWaveUnsaved(); }, 3.f));
    }

    void ClearWaves(int count) {
        for (int i = 0; i < count; ++i) {
            StartWave();
            // One raised enemy death is enough to finish a quiet wave, without any soldier
            // fighting. Waiting for the preparation afterwards ensures that the wave is saved
            // before the next one starts.
            QXSoldier::OnSoldierDied.Raise(QXTeam::Enemy);
            AwaitPreparation();
        }
    }

    void LoseWave() {
        StartWave();
        QXCastle::OfBattle()->DieDebug();
    }
};

} // namespace Kitbag
