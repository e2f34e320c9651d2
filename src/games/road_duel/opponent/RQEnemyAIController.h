#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/opponent/RQEnemyAIConfig.h"
#include "games/road_duel/towers/RQTowerType.h"

#include <vector>

namespace RQ {

class RQCell;
class RQCollectibleManager;
class RQGoldManager;
class RQGrid;
class RQTowerPlacementManager;

/// The computer opponent: now and then it buys a tower for a slot that suits it, and now and then it freezes the
/// player's road or speeds up its own. One number, the difficulty factor, makes it quicker, thriftier and keener on
/// power-ups when positive, and the reverse when negative. It follows the player's wins and losses, except on the
/// prepared levels, each of which sets it.
class RQEnemyAIController : public Component {
public:
    RQEnemyAIConfig _config;
    Ref<RQGoldManager> _goldManager;
    Ref<RQTowerPlacementManager> _towerPlacementManager;
    /// Writes the "[AI]" lines.
    bool _debugEnabled = true;

    /// Also when the match tutorial ends; the factor is worked out anew.
    void Init();
    void PlaceEnemyTower(RQTowerType type);
    /// Stops both habits: when a hero dies, while the tutorial runs, and with the scene.
    void Dispose();

    int DifficultyFactor() const { return _difficultyFactor; }
    /// The factor for the current match: the level's override on the prepared levels, the player's record after.
    static int ComputeDifficultyFactor(int playerHeroDifficulty, int enemyHeroDifficulty, int difficultyOverride);
    static bool IsPreparedLevelPhase();
    /// The range of the wait before a decision, and before a power-up, at factor f.
    static Vec2 DecisionWait(const RQEnemyAIConfig& config, int f);
    static Vec2 PowerUpWait(const RQEnemyAIConfig& config, int f);
    /// What the opponent pays for a tower whose price is `cost`.
    static int DiscountedCost(int cost, int f);
    /// The free slots that suit a tower of the type, worst first; `avoid` is never among them.
    static std::vector<RQCell*> Candidates(const RQGrid& grid, RQTowerType type, const RQCell* avoid);

protected:
    void OnDestroy() override;

private:
    Routine DecisionRoutine();
    Routine CollectiblePickupRoutine();
    void Decide();
    /// An "[AI]" line, while `_debugEnabled`.
    void Say(const std::string& line) const;

    RoutineHandle _enemyDecisionRoutine;
    RoutineHandle _collectiblePickupRoutine;
    Ref<RQCollectibleManager> _collectibleManager;
    int _difficultyFactor = 0;
    bool _isSubscribed = false;
};

} // namespace RQ
