/*
 * Tests the run that is kept in preferences as JSON: a good one resumes and saves again unchanged,
 * a damaged one is dropped, and diamonds spent since the last save are given back. MakeRun takes a
 * real save and edits it, and Resume writes the text, raises the load flag and enters the battle.
 * The flag has to be set before the scene loads, because that is when it is read and cleared.
 */
#include "RunTest.h"
#include "engine/ui/Button.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/run/QXSaveData.h"

namespace Kitbag {
namespace {

class SavedRunTest : public RunTest {
protected:
    /// A knife of level 2 beside a soldier, before the fourth wave.
    QXSaveData MakeRun() {
        EnterBattle();
        Game().SaveManager->Save(false);
        QXSaveData run = *QXSaveManager::ReadSavedRun();
        run.Gold = 77;
        run.CurrentWaveIndex = 3;
        run.PlayerCastleHP = 1234.5f;
        run.BuyCount = 4;
        run.FreeSummonsUsed = 3;
        run.FreeRevivesUsed = 1;
        run.RVRevivesUsed = 2;
        run.UniqueItemBoughtInLevel = 1;
        run.Placeables = {{QXPlaceableName::Soldier, {1, 2, QXCellType::Hero}, {0}, {1}, 1},
                          {QXPlaceableName::Knife, {2, 2, QXCellType::Item}, {1}, {0}, 2}};
        // Gives the grid cells under each piece that piece's type, so that the grid and the list
        // of pieces tell the same story.
        for (const QXPlaceableData& piece : run.Placeables)
            for (QXCellData& cell : run.GridData.CellDatas)
                if (std::ranges::count(piece.Footprint(), Vec2i(cell.CoordX, cell.CoordY)))
                    cell.CellType = piece.PivotCellData.CellType;
        return run;
    }

    void Resume(const std::string& text) {
        Prefs::SetString("SaveData", text);
        QXSaveManager::SetLoadIssued(true);
        EnterBattle();
        EXPECT_FALSE(QXSaveManager::LoadIssued());
    }
};

TEST_F(SavedRunTest, AResumedRunSavesAsItWasButKeepsTheDiamondsOfToday) {
    QXSaveData run = MakeRun();
    // Diamonds belong to the player and not to the run, so the 500 must survive the resume and
    // also appear in the next save.
    QXCurrencyManager::SetDiamond(500);
    Resume(ToJson(run));
    EXPECT_EQ(TextAt("Hud/GoldCounter/Value"), "77");
    EXPECT_EQ(TextAt("Hud/WaveText"), "WAVE 4/10");
    EXPECT_TRUE(Game().StartButton->IsInteractable());
    EXPECT_EQ(QXGameManager::AttemptCount(), 1);

    Game().SaveManager->Save(false);
    run.Diamond = 500;
    EXPECT_EQ(Prefs::GetString("SaveData"), ToJson(run));
}

TEST_F(SavedRunTest, ABadRunIsDroppedAndTheRunStartsAfresh) {
    using Damage = void (*)(QXSaveData&);
    // Each entry spoils one thing in a good run. Index 10 is one past the last of ten waves, for
    // instance, and the final entry puts two knives on the same cells.
    const Damage damages[] = {
        [](QXSaveData& run) { run.CurrentWaveIndex = 10; },
        [](QXSaveData& run) { run.CurrentWorldIndex = 1; },
        [](QXSaveData& run) { run.BuyCount = -1; },
        [](QXSaveData& run) { run.PlayerCastleHP = 0.f; },
        [](QXSaveData& run) { run.GridData.GridSizeX = 2'000'000'000; },
        [](QXSaveData& run) { run.GridData.CellDatas.pop_back(); },
        [](QXSaveData& run) { run.Placeables[0].Name = QXPlaceableName::Tank; },
        [](QXSaveData& run) { run.Placeables[0].Level = 2'000'000'000; },
        [](QXSaveData& run) { run.Placeables[0].PivotCellData.CoordX = 8; },
        [](QXSaveData& run) { run.Placeables[0].SizeOffsetYs.clear(); },
        [](QXSaveData& run) { run.Placeables[0] = run.Placeables[1]; },
    };
    const QXSaveData good = MakeRun();
    std::vector<std::string> texts{"", "{\"Gold\":", "{}"};
    for (const Damage damage : damages) {
        QXSaveData run = good;
        damage(run);
        texts.push_back(ToJson(run));
    }
    // The log is counted over the whole loop, so each text must add exactly one message: a text
    // that was accepted, or reported twice, breaks the count from there on.
    for (int drops = 0; const std::string& text : texts) {
        SCOPED_TRACE(text);
        Resume(text);
        EXPECT_EQ(CountLogged("is dropped"), ++drops);
        EXPECT_FALSE(Prefs::HasKey("SaveData"));
        EXPECT_EQ(QXGameManager::CurrentWaveIndex(), 0);
        EXPECT_EQ(QXCurrencyManager::Gold(), World().StartingGold);
    }
}

// The save holds the bag, not the board: until a save holds what they bought, diamond summons are owed back, since
// a kill resumes the run from that save.
TEST_F(SavedRunTest, DiamondsPaidForSummonsThatNoSaveHoldsComeBackAtTheNextStart) {
    EnterBattle();
    ClearWaves(1);
    const auto summonForDiamonds = [] {
        // Without gold the summon has to be paid in diamonds. The difference returned is what it
        // cost.
        QXCurrencyManager::SetGold(0);
        const int before = QXCurrencyManager::Diamond();
        Game().SummonButton()->TryBuyPlaceables();
        return before - QXCurrencyManager::Diamond();
    };
    QXCurrencyManager::SetDiamond(100);

    EXPECT_GT(summonForDiamonds(), 0);
    EXPECT_GT(summonForDiamonds(), 0);
    // Both summons came after the last save, so the whole cost returns.
    QXSaveManager::RefundSpendingBeyondSave();
    EXPECT_EQ(QXCurrencyManager::Diamond(), 100);

    const int kept = summonForDiamonds();
    // Clearing the wave saves the run together with the summoned piece, so its price stays spent.
    ClearWaves(1);
    QXSaveManager::RefundSpendingBeyondSave();
    EXPECT_EQ(QXCurrencyManager::Diamond(), 100 - kept);

    // Pieces that a finished run has used are not owed either.
    const int used = summonForDiamonds();
    Game().DebugWin();
    RunFrames();
    QXSaveManager::RefundSpendingBeyondSave();
    EXPECT_EQ(QXCurrencyManager::Diamond(), 100 - kept - used);
}

} // namespace
} // namespace Kitbag
