/*
 * Starts RQGameManager in an object tree built by hand instead of the loaded scene, and checks the
 * choice of enemy, the built board, the fit of camera and scenery, and the counted outcome.
 * StartMatch wires the parts the manager needs, runs one frame so it can start, and returns the
 * live instance. A test that starts several matches destroys the old one and runs a frame before
 * the next, because Instance refers to a single match.
 */
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "games/road_duel/RoadFixtures.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/roads/RQConveyorItemPooler.h"
#include "games/road_duel/roads/RQConveyorManager.h"
#include "support/EngineTest.h"

namespace RQ {
namespace {

// Built in code from the defaults, so these tests do not depend on the shipped hero files.
std::shared_ptr<RQHeroConfig> Hero(RQTheme theme) {
    auto hero = std::make_shared<RQHeroConfig>();
    hero->Theme = theme;
    hero->GoldConfig.AttackTowerCost = LevelStat({{0, 10}});
    return hero;
}

/// A width by height grid whose two roads of five cells run up columns 0 and 1.
std::string GridText(int width, int height) {
    GridData grid(width, height);
    // With five cells to a road and the last four of them becoming goals, only row 0 stays an
    // ordinary road cell.
    for (int x = 0; x < width; ++x)
        for (int z = 0; z < height; ++z)
            grid.Cells.emplace_back(x < 2 && z < 5 ? Road(x, z, x == 0 ? RQTeam::Player : RQTeam::Enemy, z)
                                                   : CellData{x, z});
    return WriteGridJson(grid);
}

class MatchTest : public EngineTest {
protected:
    MatchTest() {
        // The tree built by StartMatch has no camera, and the manager moves the main one to fit
        // the grid, so it has to exist beforehand.
        NewObject("Camera").Add<Camera>().IsOrthographic = false;
        _level->PlayerHeroConfig = Hero(RQTheme::Medieval);
        _level->IntendedEnemyHeroConfig = Hero(RQTheme::Orc);
        _level->SubstituteEnemyHeroConfig = Hero(RQTheme::Toy);
        _level->GridJSON = GridText(6, 12);
    }

    RQGameManager& StartMatch() {
        SceneObject& root = NewObject("Match");
        BuildTree([&] {
            RQGameManager& match = root.Add<RQGameManager>();
            // The level for a match opened directly, when LevelToPlay is null.
            match.LevelConfig = _level;
            match._gridTemplate = [](SceneObject& parent) -> RQGrid& {
                RQGrid& grid = parent.AddChild("Grid").Add<RQGrid>();
                grid._cellTemplate = BuildTestCell;
                return grid;
            };
            match._environmentRight = Ref<Transform>(&root.AddChild("Right", {5.f, 1.f, 2.f}));
            match._environmentTop = Ref<Transform>(&root.AddChild("Top", {3.f, 4.f, 5.f}));
            RQConveyorManager& roads = root.AddChild("Roads").Add<RQConveyorManager>();
            // Walks over the addresses of the manager's two references, so that each road gets a
            // pool of its own.
            for (Ref<RQConveyorItemPooler>* pooler : {&roads.PlayerItemPooler, &roads.EnemyItemPooler}) {
                RQConveyorItemPooler& pool = root.AddChild("Pool").Add<RQConveyorItemPooler>();
                pool._itemTemplate = BuildItem;
                *pooler = Ref(pool);
            }
            match.ConveyorManager = Ref(roads);
            match.GoldManager = Ref(root.AddChild("Gold").Add<RQGoldManager>());
        });
        // The wiring above must be complete before this frame, in which the match starts.
        RunFrames(1);
        return *RQGameManager::Instance;
    }

    std::shared_ptr<RQLevelConfig> _level = std::make_shared<RQLevelConfig>();
};

// The player is Medieval throughout. An intended Orc stays; an intended Medieval gives way to the
// Toy substitute, but only when the level comes through LevelToPlay.
TEST_F(MatchTest, TheMenusLevelMeetsASubstituteWhenBothHeroesShareATheme) {
    struct Case {
        const char* name;
        bool fromMenu;
        RQTheme intended;
        RQTheme enemy;
    };
    for (const Case& c : {Case{"from the menu", true, RQTheme::Orc, RQTheme::Orc},
                          Case{"from the menu, same theme", true, RQTheme::Medieval, RQTheme::Toy},
                          Case{"opened directly, same theme", false, RQTheme::Medieval, RQTheme::Medieval}}) {
        // The config is shared with _level, so this changes the level itself; each case therefore
        // sets the theme anew.
        _level->IntendedEnemyHeroConfig->Theme = c.intended;
        RQGameManager::LevelToPlay = c.fromMenu ? _level : nullptr;
        RQGameManager& match = StartMatch();
        EXPECT_EQ(match.EnemyTheme(), c.enemy) << c.name;
        Destroy(match.Object());
        RunFrames(1);
    }
}

TEST_F(MatchTest, TheStartBuildsTheBoardAndStartsRoadsAndPurses) {
    _level->IntendedEnemyHeroConfig->GoldConfig.StartingGold = 30;
    RQGameManager& match = StartMatch();
    ASSERT_TRUE(match.CurrentGrid);
    // 6 columns by 12 rows make 72 cells.
    EXPECT_EQ(match.CurrentGrid->Cells.size(), 72u);
    EXPECT_EQ(match.CurrentGrid->GetCell(0, 4)->Data->Type, RQCellType::Goal);
    EXPECT_EQ(RQGoldManager::EnemyGold, 30);
    // Long enough for the first item of the enemy's road and too short for a second.
    RunSeconds(3.1f);
    EXPECT_EQ(match.ConveyorManager->Pooler(RQTeam::Enemy).Object().GetAllInChildren<RQConveyorItem>().size(), 1u);
}

TEST_F(MatchTest, CameraSceneryAndNumbersFitTheGridsSize) {
    struct Case {
        int width, height;
        Vec3 camera;
        float right, top, font;
    };
    for (const Case& c :
         {Case{6, 12, {9.f, 50.f, 1.3f}, -11.64f, -22.7f, 0.67f}, Case{10, 20, {15.f, 72.f, 3.5f}, 0.f, 0.f, 1.f}}) {
        _level->GridJSON = GridText(c.width, c.height);
        RQGameManager& match = StartMatch();
        const Vec3 camera = Camera::Main()->Object().Position();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(camera[axis], c.camera[axis], 1e-4f) << c.width << " by " << c.height;
        // Only x changes for the right scenery and only z for the top one; the other coordinates
        // keep the values given in StartMatch.
        EXPECT_EQ(match._environmentRight->Position(), Vec3(c.right, 1.f, 2.f));
        EXPECT_EQ(match._environmentTop->Position(), Vec3(3.f, 4.f, c.top));
        EXPECT_NEAR(RQGameManager::FontSizeMultiplier, c.font, 1e-6f);
        Destroy(match.Object());
        RunFrames(1);
    }
}

TEST_F(MatchTest, OnlyTheFirstDeathCountsTheOutcome) {
    RQGameManager& match = StartMatch();
    // The argument is the team whose hero died, so the first call counts a loss. If later calls
    // counted too, the second would add a win and the third would bring the losses to 2.
    match.EndTheGame(RQTeam::Player);
    match.EndTheGame(RQTeam::Enemy);
    match.EndTheGame(RQTeam::Player);
    EXPECT_EQ(Store::GetInt(RQGameManager::LostAmountKey), 1);
    EXPECT_EQ(Store::GetInt(RQGameManager::WonAmountKey), 0);
}

} // namespace
} // namespace RQ
