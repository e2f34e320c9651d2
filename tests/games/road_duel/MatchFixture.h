#pragma once

#include "engine/assets/Content.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "games/road_duel/RoadDuelGame.h"
#include "games/road_duel/RoadFixtures.h"
#include "games/road_duel/ScenePaths.h"
#include "games/road_duel/collectibles/RQCollectibleManager.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/heroes/RQHeroManager.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/roads/RQConveyorManager.h"
#include "games/road_duel/towers/RQTowerPlacementButton.h"
#include "games/road_duel/towers/RQTowerPlacementManager.h"
#include "support/EngineTest.h"

namespace RQ {

/// The real match scene on a small board: the player's road runs up column 0 and the enemy's up column 5, each of
/// eight cells whose last four are the goal; columns 1 to 4 are free slots. Nothing drops or comes by itself until a
/// test asks for it.
class MatchFixture : public EngineTest {
protected:
    static constexpr int RoadLength = 8;

    MatchFixture() {
        Store::SetInt(RQTowerPlacementManager::GameFTUECompletedKey, 1);
        WriteContent("road_duel/powerups.json", R"({"SpawnInterval": 1000, "SpawnIntervalVariance": 1})");
        Game().Register();
        _level->GridJSON = GridText();
        _level->PlayerHeroConfig = Hero("Medieval");
        _level->IntendedEnemyHeroConfig = Hero("Orc");
        _level->SubstituteEnemyHeroConfig = Hero("Toy");
    }

    /// A shipped hero whose road sends nothing by itself.
    static std::shared_ptr<RQHeroConfig> Hero(const std::string& theme) {
        auto hero = std::make_shared<RQHeroConfig>(Content::Load<RQHeroConfig>("road_duel/heroes/" + theme + ".json"));
        hero->ItemSpawnInterval = 1000.f;
        hero->GoldConfig.PassiveIncomeInterval = 1000.f;
        return hero;
    }

    static std::string GridText() {
        GridData grid(6, 12);
        for (int x = 0; x < 6; ++x)
            for (int z = 0; z < 12; ++z)
                grid.Cells.emplace_back(x == 0 && z < RoadLength   ? Road(x, z, RQTeam::Player, z)
                                        : x == 5 && z < RoadLength ? Road(x, z, RQTeam::Enemy, z)
                                                                   : CellData{x, z});
        return WriteGridJson(grid);
    }

    void StartMatch() {
        RQGameManager::LevelToPlay = _level;
        Scenes::Load(ScenePaths::Game);
        RunFrames(2);
    }

    static RQGameManager& Match() { return *RQGameManager::Instance; }
    static RQHero& HeroOf(RQTeam team) { return Match().HeroManager->Hero(team); }
    static RQCell& CellAt(int x, int z) { return *Match().CurrentGrid->GetCell(x, z); }
    static RQTowerPlacementManager& Placement() { return *Match().TowerPlacementManager; }
    static RQCollectibleManager& PowerUps() { return *Match().CollectibleManager; }

    /// Where the finger must be for a dragged tower to float over the cell.
    static Vec2 PointerOver(int x, int z) {
        const Vec3 cell = CellAt(x, z).Object().Position();
        const Vec2 offset = Placement()._mouseOffset;
        const Vec3 point{cell.x - offset.x, RQTowerPlacementManager::DragHeight, cell.z - offset.y};
        return Vec2(Camera::Main()->WorldToScreen(point));
    }

    static RQTowerPlacementButton& Button(RQTowerType type) {
        for (const Ref<RQTowerPlacementButton>& button : Match().TowerPlacementButtons)
            if (button->TowerType == type)
                return *button;
        throw std::logic_error("no button");
    }

    /// Picks a tower of the type up from the bar and lets go with the finger at the pixel.
    void DragTower(RQTowerType type, Vec2 to) {
        Input::QueuePointerDown(Vec2(Button(type).Object().Position()));
        RunFrames(1);
        Input::QueuePointerMove(to);
        RunFrames(1);
        Input::QueuePointerUp(to);
        RunFrames(1);
    }

    std::shared_ptr<RQLevelConfig> _level = std::make_shared<RQLevelConfig>();
};

} // namespace RQ
