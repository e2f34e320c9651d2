/*
 * Turns the events of a run into analytics reports of how a wave starts and ends. The event
 * methods remember the mode, the last-wave mark, the gold at the start and the number of videos
 * watched, while the two report methods read everything else from the game's managers at the
 * moment they are called. So order matters: a report sent before its events carries the values of
 * the wave before, or the defaults.
 */
#include "games/kitbag/run/WaveReporter.h"

#include "engine/core/Strings.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/bag/QXPowerPanel.h"
#include "games/kitbag/castle/QXCastleComponentManager.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/loadout/QXLoadoutUI.h"
#include "games/kitbag/menu/QXSmallChestUI.h"
#include "games/kitbag/run/QXDifficultyManager.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/talents/QXSkillTreeUI.h"
#include "publisher/Services.h"

namespace Kitbag {

// The mode is read once here and kept, so a world that becomes cleared during the run does not
// change the mode of later reports.
void WaveReporter::OnRunStarted() {
    _gameMode = QXGameManager::CurrentWaveConfig().ClearedOnce() ? QXGameMode::Replay : QXGameMode::Normal;
    QXAdManager::RVShown.Subscribe(this, &WaveReporter::OnRewardedVideoShown);
}

void WaveReporter::OnWavePrepared(bool isLastWave) {
    // The count restarts at preparation and not at the start of the battle, so videos watched
    // while preparing belong to the coming wave.
    _rvCount = 0;
    _isLastWave = isLastWave;
}

void WaveReporter::OnStartAccepted() {
    // Must run before ReportStarted, which sends this value. The end report reads the gold afresh:
    // with 120 gold now and 300 at the end, the same key carries 120 and then 300.
    _goldAtStartOfWave = QXCurrencyManager::Gold();
}

void WaveReporter::OnRewardedVideoShown(bool success, const std::string&) {
    // A video reported without success leaves the count alone. The increment sits inside the log
    // call, so removing the log line would also stop the counting.
    if (success)
        Log::Info("RV Watch: {}", ++_rvCount);
}

void WaveReporter::ReportStarted() const {
    const QXWaveConfig& world = QXGameManager::CurrentWaveConfig();
    // LoopCount starts at zero but is reported from one: a LoopCount of 0 is sent as loop 1.
    Publisher::Services::Current().ReportGameStarted({.Level = QXGameManager::LevelText(),
                                                      .Ordinal = QXGameManager::OrdinalCurrentWorldIndex(),
                                                      .Loop = world.LoopCount + 1,
                                                      .LevelDefinitionId = world.WorldName,
                                                      .GameMode = NameOf(_gameMode),
                                                      .Context = GenerateWaveStartEventContextProperties()});
}

void WaveReporter::ReportFinished(QXGameEndReason reason) const {
    QXDifficultyManager& difficulty = *_game.DifficultyManager;
    // This also stops the timer that the context reads.
    const float score = difficulty.OnWaveFinished();
    // Only Victory counts as won. Defeat and MainMenu are both sent as not won, and EndReason
    // tells them apart.
    Publisher::Services::Current().ReportGameFinished(
        {.Level = QXGameManager::LevelText(),
         .Won = reason == QXGameEndReason::Victory,
         .Score = score,
         .LevelDefinitionId = QXGameManager::CurrentWaveConfig().WorldName,
         .EndReason = NameOf(reason),
         .SoftCurrencyUsed = difficulty.SoftCurrencyUsedOnWave(),
         .HardCurrencyUsed = difficulty.HardCurrencyUsedOnWave(),
         .Context = GenerateWaveEndEventContextProperties()});
}

WaveReporter::Context WaveReporter::GenerateWaveStartEventContextProperties() const {
    // The wave index counts from zero, so index 0 is reported as wave 1, here and in the end
    // report.
    return {{"macro_level", QXGameManager::OrdinalCurrentWorldIndex()},
            {"wave", QXGameManager::CurrentWaveIndex() + 1},
            {"is_last_wave", _isLastWave},
            {"wave_power", _game.PowerPanel->PowerAmount()},
            {"soft_in_game_currency_unit", _goldAtStartOfWave},
            {"mode", ModeName()}};
}

WaveReporter::Context WaveReporter::GenerateWaveEndEventContextProperties() const {
    // The button is dereferenced without a check, so it must exist whenever a wave's end is
    // reported.
    const QXBuyButton& summons = *_game.SummonButton();
    return {{"macro_level", QXGameManager::OrdinalCurrentWorldIndex()},
            {"wave", QXGameManager::CurrentWaveIndex() + 1},
            {"is_last_wave", _isLastWave},
            {"wave_duration", _game.DifficultyManager->WaveDuration()},
            {"wave_power", _game.PowerPanel->PowerAmount()},
            {"soft_in_game_currency_unit", QXCurrencyManager::Gold()},
            {"slots", QXCastleComponentManager::EquippedItemCount},
            {"chests", QXSmallChestUI::ClaimedChestCount()},
            {"skills", QXSkillTreeUI::PurchasedSkillCount()},
            {"loadout", QXLoadoutUI::LoadoutUpgradeCount()},
            {"nbr_summon_gold", summons.SummonCountMap.At(QXSummonMethod::Gold)},
            {"nbr_summon_diamond", summons.SummonCountMap.At(QXSummonMethod::Diamond)},
            {"nbr_summon_rv", summons.SummonCountMap.At(QXSummonMethod::RV)},
            {"nbr_summon_free", summons.SummonCountMap.At(QXSummonMethod::Free)},
            {"nbr_rv_watch", _rvCount},
            {"nbr_summon", summons.GetTotalSummonUsedOnWave()},
            {"mode", ModeName()},
            {"attempt_count", QXGameManager::AttemptCount()}};
}

// Both contexts carry the mode in lower case, such as "replay", while the GameMode field of the
// start report keeps the enumerator's own spelling.
std::string WaveReporter::ModeName() const {
    return ToLower(NameOf(_gameMode));
}

} // namespace Kitbag
