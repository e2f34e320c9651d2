/*
 * Turns the castle's equipment stats into currency, cells and free uses during a run. WaveLoop
 * applies the first-wave bonuses when it prepares wave index 0 without a revive, and gives the
 * wave reward whenever a wave finishes, revived or not.
 */
#include "games/kitbag/run/WaveBonuses.h"

#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/castle/CastlePayers.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/economy/CurrencyBurst.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/equipment/RarityStats.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/run/QXReviveManager.h"

namespace Kitbag {
namespace {

void AddEquipmentBonus(QXCurrencyType currency, int amount) {
    QXCurrencyManager::AddCurrency(currency, amount, QXGameManager::LevelText(), QXCurrencyType::None,
                                   QXCurrencyPlacement::EquipmentBonus, "equipment_bonus");
}

} // namespace

void ApplyFirstWaveBonuses(const QXGameManager& game) {
    game.BottomBoard->SpawnPlaceablesFromConfig();
    AddEquipmentBonus(QXCurrencyType::Gold, QXStartingGoldRarityStat::StartingGoldBonusValue());
    QXCurrencyUI::GoldCurrencyUI->UpdateTextInstant(false);
    if (const auto coinBoost = QXCastle::OfBattle()->FlatCoinBoostComponent; coinBoost->Enabled())
        coinBoost->GenerateCoin();
    for (int i = 0; i < QXFreeSlotRarityStat::FreeSlotBonusValue(); ++i)
        game.BottomBoard->SpawnCell();
    // Arranged only now, when the starting pieces and the bonus cells have both been spawned.
    game.BottomBoard->ArrangePlaceables();
    GrantFreeSummonsAndRevives(game);
}

// Both limits are assigned, not added to, so a repeated call does not stack them. The used counts
// are untouched; a restored save brings those back.
void GrantFreeSummonsAndRevives(const QXGameManager& game) {
    QXBuyButton::FreeSummons = QXFreeRollRarityStat::FreeRollBonusValue();
    game.SummonButton()->Refresh();
    QXReviveManager::FreeRevivesCap = QXFreeReviveRarityStat::FreeReviveBonusValue();
}

void GiveWaveReward(const QXGameManager& game) {
    // Each stat is read once, so the amount credited and the amount passed to the burst agree.
    const int diamonds = QXDiamondPerWaveRarityStat::DiamondPerWaveBonusValue();
    const int gold = QXGoldPerWaveRarityStat::GoldPerWaveBonusValue();
    AddEquipmentBonus(QXCurrencyType::Diamond, diamonds);
    AddEquipmentBonus(QXCurrencyType::Gold, gold);
    PlayWaveBurst(game, QXCurrencyType::Diamond, diamonds);
    PlayWaveBurst(game, QXCurrencyType::Gold, gold);
}

} // namespace Kitbag
