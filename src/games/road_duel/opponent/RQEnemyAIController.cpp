/*
 * Runs two endless routines for the computer opponent, one that buys towers and one that uses
 * power-ups, both paced by a difficulty factor worked out in Init. A decision either passes or
 * draws a tower type, compares its price with the enemy's gold and leaves the rest to
 * PlaceEnemyTower, which picks a cell, builds and pays. A hero's death or the component's
 * destruction ends both routines through Dispose, and only another Init starts them again.
 */
#include "games/road_duel/opponent/RQEnemyAIController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "framework/stats/LevelStat.h"
#include "games/road_duel/collectibles/RQCollectibleManager.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/menu/RQMainMenu.h"
#include "games/road_duel/towers/RQTowerBase.h"
#include "games/road_duel/towers/RQTowerPlacementManager.h"

#include <algorithm>
#include <cmath>

namespace RQ {
namespace {

/// Each step of the factor takes this much gold off every tower.
constexpr int GoldPerFactor = 4;
constexpr RQTowerType Choices[] = {RQTowerType::Attack, RQTowerType::Slow, RQTowerType::Gold};

float RandomWait(Vec2 range) {
    return Random::Range(range.x, range.y);
}

} // namespace

bool RQEnemyAIController::IsPreparedLevelPhase() {
    // Counts finished matches, not the stored level ID: with 10 prepared levels, 9 played is still
    // inside the phase and 10 is past it. A count of 0 means that no menu has woken, and is
    // treated as the prepared phase.
    const int played = Store::GetInt(RQGameManager::WonAmountKey) + Store::GetInt(RQGameManager::LostAmountKey);
    return RQMainMenu::PreparedLevelCount == 0 || played < RQMainMenu::PreparedLevelCount;
}

int RQEnemyAIController::ComputeDifficultyFactor(int playerHeroDifficulty, int enemyHeroDifficulty,
                                                 int difficultyOverride) {
    const int record = IsPreparedLevelPhase()
                           ? difficultyOverride
                           : Store::GetInt(RQGameManager::WonAmountKey) - Store::GetInt(RQGameManager::LostAmountKey);
    // Outside the prepared phase, a player's hero of difficulty 2 with 8 wins and 5 losses against
    // an enemy hero of difficulty 1 gives 2 + 3 - 1 = 4.
    return playerHeroDifficulty + record - enemyHeroDifficulty;
}

Vec2 RQEnemyAIController::DecisionWait(const RQEnemyAIConfig& config, int f) {
    const float i = config.DecisionInterval, v = config.DecisionIntervalVariance;
    // The floors keep the wait from turning negative and the range from closing up. With the
    // default 3 and 1, factor 0 gives 2 to 4 seconds, factor 5 gives 0 to 1.5, and factor -2 gives
    // 4 to 6.
    return {std::max(i - v - float(f), 0.f), std::max(i + v - float(f), 1.5f)};
}

Vec2 RQEnemyAIController::PowerUpWait(const RQEnemyAIConfig& config, int f) {
    const float c = config.CollectiblePickupInterval, w = config.CollectiblePickupIntervalVariance;
    // With the default 25 and 10, factor 0 gives 15 to 35 seconds and factor 20 reaches both
    // floors, 5 to 20.
    return {std::max(c - w - float(f), 5.f), std::max(c + w - float(f), 20.f)};
}

int RQEnemyAIController::DiscountedCost(int cost, int f) {
    // A price of 20 becomes 8 at factor 3 and 28 at factor -2. The floor of 1 keeps a large
    // discount from making a tower free or paying gold out.
    return std::max(cost - GoldPerFactor * f, 1);
}

void RQEnemyAIController::Init() {
    const RQGameManager& match = *RQGameManager::Instance;
    _collectibleManager = match.CollectibleManager;
    const bool prepared = IsPreparedLevelPhase();
    _difficultyFactor = ComputeDifficultyFactor(match.PlayerHeroConfig()->Difficulty, match.EnemyHeroConfig->Difficulty,
                                                match.LevelConfig->DifficultyOverride);
    Log::Info("{}{}", prepared ? "Difficulty override: " : "Difficulty: ", _difficultyFactor);
    // Init may run again during a match, and routines left from the earlier call would double the
    // opponent's pace.
    _enemyDecisionRoutine.Stop();
    _collectiblePickupRoutine.Stop();
    _enemyDecisionRoutine = StartRoutine(DecisionRoutine());
    _collectiblePickupRoutine = StartRoutine(CollectiblePickupRoutine());
    // The flag keeps a repeated Init from adding a second handler. The handler ignores the team,
    // so either hero's death ends the opponent's play.
    if (!_isSubscribed)
        RQHero::OnHeroDied.Subscribe(this, [this](RQTeam) { Dispose(); });
    _isSubscribed = true;
}

Routine RQEnemyAIController::DecisionRoutine() {
    while (true) {
        // Waiting comes before deciding, so nothing is bought at the moment the match starts.
        co_await Seconds(RandomWait(DecisionWait(_config, _difficultyFactor)));
        Decide();
    }
}

void RQEnemyAIController::Decide() {
    if (Random::Value() < _config.DoNothingChance) {
        Say("[AI]: I did nothing");
        return;
    }
    const RQTowerType type = Choices[size_t(Random::Range(0, 3))];
    // Must agree with DiscountedCost, which sets what is paid. If the drawn type is too dear, no
    // cheaper one is tried until the next decision.
    const int cost = _goldManager->GetTowerCost(type, RQTeam::Enemy) - GoldPerFactor * _difficultyFactor;
    if (RQGoldManager::EnemyGold >= std::max(cost, 1)) {
        Say("[AI]: Placing " + NameOf(type));
        PlaceEnemyTower(type);
    } else {
        Say("[AI]: Cannot afford " + NameOf(type));
    }
}

std::vector<RQCell*> RQEnemyAIController::Candidates(const RQGrid& grid, RQTowerType type, const RQCell* avoid) {
    // Gold towers earn beside the opponent's own road; the others fight beside the player's.
    const RQTeam side = type == RQTowerType::Gold ? RQTeam::Enemy : RQTeam::Player;
    std::vector<std::pair<RQCell*, int>> scored;
    for (const Ref<RQCell>& cell : grid.Cells)
        if (cell && cell.Get() != avoid && cell->Data->Type == RQCellType::None)
            scored.emplace_back(cell.Get(), grid.GetNeighborCount(cell->Data->CoordX, cell->Data->CoordZ, side));
    // Ascending order lets a higher index mean a better cell, and a stable sort keeps equal scores
    // in grid order.
    std::ranges::stable_sort(scored, {}, &std::pair<RQCell*, int>::second);
    std::vector<RQCell*> candidates;
    // A fighting tower needs the player's road beside it, while a gold tower may stand anywhere
    // free. Scores 0, 2, 1 leave 1, 2 for an attack tower and 0, 1, 2 for a gold one.
    for (const auto& [cell, score] : scored)
        if (type == RQTowerType::Gold || score > 0)
            candidates.push_back(cell);
    return candidates;
}

void RQEnemyAIController::PlaceEnemyTower(RQTowerType type) {
    const RQGameManager& match = *RQGameManager::Instance;
    const RQCell* avoid = _towerPlacementManager ? _towerPlacementManager->HighlightedCell().Get() : nullptr;
    const std::vector<RQCell*> candidates = Candidates(*match.CurrentGrid, type, avoid);
    if (candidates.empty()) {
        // Only tells the two log messages apart; nothing is placed either way.
        const bool anyFree = std::ranges::any_of(match.CurrentGrid->Cells, [avoid](const Ref<RQCell>& cell) {
            return cell && cell.Get() != avoid && cell->Data->Type == RQCellType::None;
        });
        Say(anyFree ? "[AI]: No suitable cells" : "[AI]: No empty cells");
        return;
    }
    const float t = Random::Range(_config.AITemperature - _config.AITemperatureVariance,
                                  _config.AITemperature + _config.AITemperatureVariance);
    const int n = int(candidates.size());
    // The clamp is needed because the variance can push t outside 0 to 1. With 5 candidates, t =
    // 0.7 gives index 3, while t = 1 gives 5, which is cut to the last index, 4.
    const int index = std::min(int(std::floor(std::clamp(t, 0.f, 1.f) * float(n))), n - 1);
    RQCell& cell = *candidates[size_t(index)];
    RQTowerBase& tower = _towerPlacementManager->MakeTower(type, match.EnemyTheme(), cell.TowerParent);
    tower.Object().SetName(fmt::format("AI {} {}", NameOf(type), Random::Range(0, 1000)));
    cell.GetTower(tower, RQTeam::Enemy);
    LevelStat* stat = nullptr;
    // The price is read before the stat's level goes up, so this tower costs what Decide compared
    // with the gold, and the new level counts from the next purchase on.
    const int cost = _goldManager->GetTowerCost(type, RQTeam::Enemy, stat);
    if (stat)
        stat->SetLevel(stat->Level() + 1);
    const int paid = DiscountedCost(cost, _difficultyFactor);
    RQGoldManager::AddGold(RQTeam::Enemy, -paid);
    Say(fmt::format("[AI]: Placed {} {} for {}. Temperature: {:.2f} Cell: {}", NameOf(type), tower.Object().Name(),
                    paid, t, cell.Object().Name()));
}

Routine RQEnemyAIController::CollectiblePickupRoutine() {
    while (true) {
        co_await Seconds(RandomWait(PowerUpWait(_config, _difficultyFactor)));
        // Going round again leads back to the wait above, so a missing manager does not make the
        // loop spin.
        if (!_collectibleManager)
            continue;
        if (Random::Value() < 0.5f)
            _collectibleManager->ApplyFreeze(RQTeam::Player);
        else
            _collectibleManager->ApplySpeedUp(RQTeam::Enemy);
    }
}

void RQEnemyAIController::Dispose() {
    _enemyDecisionRoutine.Stop();
    _collectiblePickupRoutine.Stop();
    RQHero::OnHeroDied.Unsubscribe(this);
    _isSubscribed = false;
}

void RQEnemyAIController::Say(const std::string& line) const {
    if (_debugEnabled)
        Log::Info("{}", line);
}

void RQEnemyAIController::OnDestroy() {
    Dispose();
}

} // namespace RQ
