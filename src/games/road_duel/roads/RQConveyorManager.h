#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "games/road_duel/grid/RQCell.h"
#include "games/road_duel/heroes/RQHeroConfig.h"

#include <memory>

namespace RQ {

class RQConveyorItem;
class RQConveyorItemPooler;
class RQGrid;

/// Both teams' roads: orders them, marks their goal cells, and sends items along them at a rate that rises.
class RQConveyorManager : public Component {
public:
    Ref<RQConveyorItemPooler> PlayerItemPooler;
    Ref<RQConveyorItemPooler> EnemyItemPooler;
    /// The cells at each road's end where its hero stands.
    int GoalSize = 4;
    Color _playerArrowColor{0.f, 1.f, 1.f, 1.f};
    Color _enemyArrowColor{1.f, 0.f, 0.f, 1.f};

    /// Whether a road produces items; a freeze clears it.
    static inline bool PlayerConveyorActive = true;
    static inline bool EnemyConveyorActive = true;

    /// Takes the grid and both heroes from the match.
    void Init();
    void Init(const RQGrid& grid, std::shared_ptr<RQHeroConfig> playerHero, std::shared_ptr<RQHeroConfig> enemyHero);
    /// Starts an item of the team's pool at the road's first cell.
    RQConveyorItem& SendItem(RQTeam team);

    const std::vector<Ref<RQCell>>& PlayerConveyor() const { return _playerConveyor; }
    const std::vector<Ref<RQCell>>& EnemyConveyor() const { return _enemyConveyor; }
    const std::vector<Ref<RQCell>>& Conveyor(RQTeam team) const {
        return team == RQTeam::Player ? _playerConveyor : _enemyConveyor;
    }
    Ref<RQCell> PlayerHeroPivotCell() const { return _playerHeroPivotCell; }
    Ref<RQCell> EnemyHeroPivotCell() const { return _enemyHeroPivotCell; }
    const std::shared_ptr<RQHeroConfig>& HeroConfig(RQTeam team) const {
        return team == RQTeam::Player ? _playerHeroConfig : _enemyHeroConfig;
    }
    RQConveyorItemPooler& Pooler(RQTeam team) const;
    static bool IsActive(RQTeam team) { return team == RQTeam::Player ? PlayerConveyorActive : EnemyConveyorActive; }

protected:
    void OnDestroy() override;

private:
    static std::vector<Ref<RQCell>> InRoadOrder(std::vector<Ref<RQCell>> cells);
    void SetReactions(const std::vector<Ref<RQCell>>& road) const;
    /// Three waves of light run along the road, `firstWave` seconds after the start and then every 3 s.
    void LightArrows(const std::vector<Ref<RQCell>>& road, Color color, float firstWave) const;
    Routine GenerateItems(RQTeam team);

    RoutineHandle _playerItemGenerationRoutine;
    RoutineHandle _enemyItemGenerationRoutine;
    std::vector<Ref<RQCell>> _playerConveyor;
    std::vector<Ref<RQCell>> _enemyConveyor;
    Ref<RQCell> _playerHeroPivotCell;
    Ref<RQCell> _enemyHeroPivotCell;
    std::shared_ptr<RQHeroConfig> _playerHeroConfig;
    std::shared_ptr<RQHeroConfig> _enemyHeroConfig;
};

} // namespace RQ
