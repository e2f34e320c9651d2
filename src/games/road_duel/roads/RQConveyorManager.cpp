/*
 * Sorts each team's cells into a road, marks the cells at its end as goals and runs one endless
 * routine per team that sends items at shrinking intervals. Init sets the hero configs and roads
 * before it starts the routines, which read them. Each item comes from its team's pooler and is
 * then initialised with this manager. The static activity flags are checked at every send, and
 * OnDestroy stops both routines.
 */
#include "games/road_duel/roads/RQConveyorManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/roads/RQConveyorItemPooler.h"

#include <algorithm>

namespace RQ {

void RQConveyorManager::Init() {
    const RQGameManager& match = *RQGameManager::Instance;
    Init(*match.CurrentGrid, match.PlayerHeroConfig(), match.EnemyHeroConfig);
}

void RQConveyorManager::Init(const RQGrid& grid, std::shared_ptr<RQHeroConfig> playerHero,
                             std::shared_ptr<RQHeroConfig> enemyHero) {
    _playerHeroConfig = std::move(playerHero);
    _enemyHeroConfig = std::move(enemyHero);
    _playerConveyor = InRoadOrder(grid.PlayerCells);
    _enemyConveyor = InRoadOrder(grid.EnemyCells);
    // For a road of 30 cells and a GoalSize of 4 this is cell 26, the first goal cell, while the
    // enemy's pivot is its last cell, 29. A road shorter than GoalSize makes the subtraction wrap,
    // and at() throws.
    _playerHeroPivotCell = _playerConveyor.at(_playerConveyor.size() - GoalSize);
    _enemyHeroPivotCell = _enemyConveyor.at(_enemyConveyor.size() - 1);
    SetReactions(_playerConveyor);
    SetReactions(_enemyConveyor);
    _playerItemGenerationRoutine = StartRoutine(GenerateItems(RQTeam::Player));
    _enemyItemGenerationRoutine = StartRoutine(GenerateItems(RQTeam::Enemy));
    LightArrows(_playerConveyor, _playerArrowColor, 0.f);
    LightArrows(_enemyConveyor, _enemyArrowColor, 1.5f);
}

void RQConveyorManager::LightArrows(const std::vector<Ref<RQCell>>& road, Color color, float firstWave) const {
    for (std::size_t i = 0; i < road.size(); ++i) {
        MeshRenderer* arrow = road[i]->GetArrow();
        if (!arrow)
            continue;
        arrow->SetColor(color);
        // The cell's place adds 0.1 s per step, so the light appears to travel: on the enemy road,
        // cell 5 flashes in the second wave after 0.5 + 1.5 + 3 = 5 s.
        for (int wave = 0; wave < 3; ++wave)
            ColorTo(*arrow, Colors::White, 0.5f)
                .Loops(2, Loop::BackAndForth)
                .With(Ease::Linear)
                .Delay(float(i) * 0.1f + firstWave + float(wave) * 3.f);
    }
}

std::vector<Ref<RQCell>> RQConveyorManager::InRoadOrder(std::vector<Ref<RQCell>> cells) {
    // Cells with equal indices keep the order in which the grid lists them.
    std::ranges::stable_sort(cells, {}, [](const Ref<RQCell>& cell) { return cell->Data->ConveyorIndex; });
    return cells;
}

void RQConveyorManager::SetReactions(const std::vector<Ref<RQCell>>& road) const {
    // The clamp keeps the unsigned subtraction from wrapping: a road of 3 cells with a GoalSize of
    // 4 starts its goal at 0, so all of it is goal.
    const std::size_t goalStart = road.size() - std::min<std::size_t>(GoalSize, road.size());
    for (std::size_t i = 0; i < road.size(); ++i) {
        if (i < goalStart) {
            road[i]->SetReactionBehaviour(RQCellType::Conveyor);
            continue;
        }
        road[i]->Data->Type = RQCellType::Goal;
        road[i]->SetReactionBehaviour(RQCellType::Goal);
    }
}

Routine RQConveyorManager::GenerateItems(RQTeam team) {
    const RQHeroConfig& hero = *HeroConfig(team);
    float interval = hero.ItemSpawnInterval;
    const float rate = 1.f - hero.ItemSpawnIntervalReduction;
    const float minimum = hero.ItemSpawnMinInterval;
    while (true) {
        co_await Seconds(interval);
        if (IsActive(team))
            SendItem(team);
        // With an interval of 2 s, a reduction of 0.1 and a low enough minimum, the waits are 2,
        // 1.8 and 1.62 s. The interval shrinks even while the road is inactive, so a freeze does
        // not hold back the pace.
        interval = std::max(minimum, interval * rate);
    }
}

RQConveyorItem& RQConveyorManager::SendItem(RQTeam team) {
    RQConveyorItem& item = Pooler(team).Get();
    item.Init(team, *this);
    return item;
}

RQConveyorItemPooler& RQConveyorManager::Pooler(RQTeam team) const {
    return *(team == RQTeam::Player ? PlayerItemPooler : EnemyItemPooler);
}

void RQConveyorManager::OnDestroy() {
    _playerItemGenerationRoutine.Stop();
    _enemyItemGenerationRoutine.Stop();
}

} // namespace RQ
