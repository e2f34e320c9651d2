/*
 * Times frames of a crowded road duel. The setup loads the game scene, fills the grid through the
 * match's own placement manager, changes the hero settings and spawns a collectible. It then runs
 * 600 untimed frames, so the measured loop starts from a match in full swing and carries on from
 * there.
 */
#include "engine/host/HeadlessGame.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "games/road_duel/RoadDuelGame.h"
#include "games/road_duel/ScenePaths.h"
#include "games/road_duel/collectibles/RQCollectibleManager.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/heroes/RQHeroManager.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/towers/RQTowerBase.h"
#include "games/road_duel/towers/RQTowerPlacementManager.h"

#include <benchmark/benchmark.h>

namespace RQ {
namespace {

/// The default match late on, when both roads send an item every quarter second: every free slot beside a road holds
/// a tower, a power-up falls, and the heroes strike without harm, so that nobody falls.
void DuelMatch(benchmark::State& state) {
    HeadlessGame game;
    // Stored before the scene loads, so that the match can find it from its first frame.
    Store::SetInt(RQTowerPlacementManager::GameFTUECompletedKey, 1);
    Game().Register();
    Scenes::Load(ScenePaths::Game);
    game.Step();
    game.Step();
    RQGameManager& match = *RQGameManager::Instance;
    const RQTowerType types[]{RQTowerType::Attack, RQTowerType::Slow, RQTowerType::Gold};
    int placed = 0;
    for (const Ref<RQCell>& cell : match.CurrentGrid->Cells) {
        const CellData& data = *cell->Data;
        // A free cell is skipped when its count of neutral neighbours reaches 8; with 7 or fewer
        // it gets a tower.
        if (data.Type != RQCellType::None ||
            match.CurrentGrid->GetNeighborCount(data.CoordX, data.CoordZ, RQTeam::None) > 7)
            continue;
        // The counter rises only where a tower is made, so skipped cells do not disturb the
        // pattern: Player Attack, Enemy Slow, Player Gold, Enemy Attack, Player Slow, Enemy Gold,
        // then again from the start.
        const RQTeam team = placed % 2 == 0 ? RQTeam::Player : RQTeam::Enemy;
        const RQTheme theme = team == RQTeam::Player ? match.PlayerTheme() : match.EnemyTheme();
        RQTowerBase& tower = match.TowerPlacementManager->MakeTower(types[placed++ % 3], theme, cell->TowerParent);
        cell->GetTower(tower, team);
    }
    for (RQHeroConfig* hero : {match.PlayerHeroConfig().get(), match.EnemyHeroConfig.get()}) {
        hero->ItemSpawnInterval = hero->ItemSpawnMinInterval;
        hero->AttackDamagePerItemMin = hero->AttackDamagePerItemMax = 0.f;
    }
    match.CollectibleManager->SpawnCollectible();
    for (int frame = 0; frame < 600; ++frame)
        game.Step();
    for (auto _ : state)
        game.Step();
}
BENCHMARK(DuelMatch)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace RQ
