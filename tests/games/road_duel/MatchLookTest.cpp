/*
 * Loads the real match scene and measures what it shows: how the board and heroes sit between the
 * bars, whether a theme brings its own art, how a hero swings and falls, and how many triangles a
 * full board costs. The tests change _level first and then call StartMatch, because the scene
 * takes its grid and heroes from _level as it loads. From there they read the live match through
 * the fixture, and world points become pixels through the main camera.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "games/road_duel/MatchFixture.h"
#include "games/road_duel/match/RQBoardFraming.h"
#include "games/road_duel/roads/RQGoalReaction.h"
#include "games/road_duel/scenes/MatchTemplates.h"
#include "games/road_duel/scenes/ThemeLooks.h"
#include "games/road_duel/screens/RQTopBar.h"
#include "games/road_duel/towers/RQAttackTower.h"
#include "games/road_duel/towers/RQTowerBase.h"

namespace RQ {
namespace {

class MatchLookTest : public MatchFixture {
protected:
    /// Two roads of eight cells up the outer columns of a board of that size.
    static std::string GridOfSize(int width, int height) {
        GridData grid(width, height);
        // Cells go in column by column, and a road cell's index equals its row. Two full roads
        // need at least two columns and eight rows.
        for (int x = 0; x < width; ++x)
            for (int z = 0; z < height; ++z)
                grid.Cells.emplace_back(x == 0 && z < RoadLength           ? Road(x, z, RQTeam::Player, z)
                                        : x == width - 1 && z < RoadLength ? Road(x, z, RQTeam::Enemy, z)
                                                                           : CellData{x, z});
        return WriteGridJson(grid);
    }

    /// The corners of the board up to a tower's height, and of the room that each hero takes.
    static std::vector<Vec3> Corners() {
        const RQGrid& grid = *Match().CurrentGrid;
        // An extent, not a position: cell counts times cell size, with no height, so it has to be
        // added to the grid's own position.
        const Vec3 far = Vec3(float(grid.Data.GridSizeX), 0.f, float(grid.Data.GridSizeZ)) * RQGrid::CellSize;
        std::vector<Vec3> corners;
        const auto addBox = [&corners](Vec3 from, Vec3 to) {
            // The three bits of c pick the near or far end on x, y and z. For example, c = 5 has
            // bits 1 and 4 set and gives to.x, from.y, to.z.
            for (int c = 0; c < 8; ++c)
                corners.push_back({c & 1 ? to.x : from.x, c & 2 ? to.y : from.y, c & 4 ? to.z : from.z});
        };
        addBox(grid.Object().Position(), grid.Object().Position() + far + Vec3(0.f, RQBoardFraming::TowerHeight, 0.f));
        const Vec3 reach{RQBoardFraming::HeroReach, 0.f, RQBoardFraming::HeroReach};
        for (RQTeam team : {RQTeam::Player, RQTeam::Enemy}) {
            const Vec3 at = HeroOf(team).Object().Position();
            // reach is zero on y, so the box starts level with the hero's position and ends
            // HeroHeight above it.
            addBox(at - reach, at + reach + Vec3(0.f, RQBoardFraming::HeroHeight, 0.f));
        }
        return corners;
    }
};

TEST_F(MatchLookTest, TheBoardAndBothHeroesFillTheRoomBetweenTheBarsOnEveryWindow) {
    struct Case {
        Vec2i screen;
        int width, height;
    };
    for (const Case& c : {Case{{540, 960}, 6, 12}, Case{{540, 1200}, 6, 12}, Case{{768, 1024}, 6, 12},
                          Case{{540, 960}, 10, 20}, Case{{540, 1200}, 10, 20}, Case{{768, 1024}, 10, 20}}) {
        const std::string name = fmt::format("{}x{} on {}x{}", c.width, c.height, c.screen.x, c.screen.y);
        // Window and grid must be set before the scene loads, so that the camera and bars are laid
        // out for this case.
        _host.Device.ScreenSize = c.screen;
        _level->GridJSON = GridOfSize(c.width, c.height);
        StartMatch();
        // Screen y grows upward: the floor is the highest top edge among the tower buttons, the
        // ceiling the lowest bottom edge of the gold display and, if there is one, the top bar.
        float floor = 0.f;
        for (const Ref<RQTowerPlacementButton>& button : Match().TowerPlacementButtons)
            floor = std::max(floor, button->Object().AsRect()->WorldRect().Max.y);
        float ceiling = Match().MainCanvas->Find("PlayerGold")->AsRect()->WorldRect().Min.y;
        if (Match().TopBar)
            ceiling = std::min(ceiling, Match().TopBar->Object().AsRect()->WorldRect().Min.y);
        // Starts inside out, so the first corner sets both bounds.
        Rect shown{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Vec3 corner : Corners()) {
            const Vec2 at(Camera::Main()->WorldToScreen(corner));
            shown = {glm::min(shown.Min, at), glm::max(shown.Max, at)};
        }
        EXPECT_GE(shown.Min.y, floor) << name << ": the tower bar hides the near end";
        EXPECT_LE(shown.Max.y, ceiling) << name << ": the top bar hides the far end";
        EXPECT_GE(shown.Min.x, 0.f) << name;
        EXPECT_LE(shown.Max.x, float(c.screen.x)) << name;
        // Filling one direction is enough, since the proportions of board and window decide which
        // limit is met first.
        const bool fillsHeight = shown.Size().y >= 0.95f * (ceiling - floor);
        // The camera stands over the board's middle, so what reaches farthest to one side fills that side.
        const float half = float(c.screen.x) / 2.f;
        // On a window 540 wide, half is 270, so some corner must lie at least 256.5 pixels from
        // the middle: at x 13.5 or less, or at 526.5 or more.
        const bool fillsWidth = std::max(half - shown.Min.x, shown.Max.x - half) >= 0.95f * half;
        EXPECT_TRUE(fillsHeight || fillsWidth)
            << name << ": the board leaves room unused, shown " << shown.Size().x << " by " << shown.Size().y;
    }
}

TEST_F(MatchLookTest, EveryThemeShowsItsOwnCardsAndModelsWithTheirMovingParts) {
    for (RQTheme theme : HeroThemes) {
        _level->PlayerHeroConfig = Hero(std::string(NameOf(theme)));
        StartMatch();
        for (const auto& [type, kind] : {std::pair{RQTowerType::Attack, "attack"}, std::pair{RQTowerType::Gold, "coin"},
                                         std::pair{RQTowerType::Slow, "slow"}})
            EXPECT_EQ(Button(type)._towerIcon->GetSprite().Name(),
                      fmt::format("road_duel/art/towers/{}-{}", kind, NameOf(theme)));
        // The parts are searched under the look of this theme alone, so another theme's model
        // cannot supply a missing one.
        SceneObject& look = *HeroOf(RQTeam::Player).Visual->Object().Find(std::string(NameOf(theme)));
        for (const char* part : {"body", "head", "arm_l", "arm_r", "weapon", "hand"})
            EXPECT_TRUE(FindNamed(look, part)) << NameOf(theme) << " hero has no " << part;
    }
    // One attack tower carries a turret and a projectile template per theme, so a single tower
    // outside the board covers all themes.
    SceneObject& holder = NewObject("Holder");
    auto& tower = static_cast<RQAttackTower&>(BuildAttackTower(holder));
    for (RQTheme theme : HeroThemes) {
        EXPECT_TRUE(tower._rotators[theme]) << NameOf(theme) << " tower has no turret";
        EXPECT_TRUE(tower._projectileTemplates[theme]->Parent()->Name() == "muzzle")
            << NameOf(theme) << " tower shoots from no muzzle";
    }
    // Checked last, so that it covers the art loaded for all the matches above and for the tower.
    EXPECT_EQ(CountLogged("[RQ] no "), 0) << "a stand-in took the place of missing art";
}

TEST_F(MatchLookTest, TheHerosSwingTurnsItsArmLandsOnTheHitAndTheLoserFalls) {
    StartMatch();
    RQHero& player = HeroOf(RQTeam::Player);
    SceneObject& arm = *FindNamed(player.Visual->Object(), "arm_r");
    const Quat rest = arm.LocalRotation();
    const float health = HeroOf(RQTeam::Enemy).Health();
    // Raising the event takes the place of an item reaching the goal, so the swing starts at a
    // known moment: after 0.15 s the arm is up, and by 0.65 s the blow has landed.
    RQGoalReaction::OnGoalReached.Raise(RQTeam::Player);
    RunSeconds(0.15f);
    // The angle between two rotations is twice the arc cosine of their dot product; 0.866 gives 60
    // degrees. The absolute value is needed because q and -q are the same rotation, and the cap at
    // 1 keeps a rounding error from making acos return NaN.
    const float turned = glm::degrees(2.f * std::acos(std::min(1.f, std::abs(glm::dot(rest, arm.LocalRotation())))));
    EXPECT_GT(turned, 60.f) << "the arm winds up";
    EXPECT_EQ(HeroOf(RQTeam::Enemy).Health(), health) << "the blow lands at the bottom of the swing";
    RunSeconds(0.5f);
    EXPECT_LT(HeroOf(RQTeam::Enemy).Health(), health);
    RQHero& enemy = HeroOf(RQTeam::Enemy);
    SceneObject& body = *FindNamed(*enemy.Visual->Object().Find(std::string(NameOf(enemy.Theme()))), "body");
    const Quat standing = body.LocalRotation();
    enemy.DebugDie();
    RunSeconds(1.f);
    const float fallen =
        glm::degrees(2.f * std::acos(std::min(1.f, std::abs(glm::dot(standing, body.LocalRotation())))));
    EXPECT_GT(fallen, 45.f) << "the fallen hero lies down";
}

// The software renderer pays for every triangle, shown or not, twice with the outline.
TEST_F(MatchLookTest, ABoardFullOfTowersStaysWithinItsTriangles) {
    _level->GridJSON = Content::ReadText("road_duel/GridJSONs/level01.json");
    StartMatch();
    const RQTowerType types[]{RQTowerType::Attack, RQTowerType::Slow, RQTowerType::Gold};
    int placed = 0;
    for (const Ref<RQCell>& cell : Match().CurrentGrid->Cells)
        if (cell->Data->Type == RQCellType::None) {
            // The team alternates by two and the type by three, so six slots in a row hold each
            // pairing of team and type once. The count goes up only in the MakeTower call, after
            // the team has been read from it.
            const RQTeam team = placed % 2 == 0 ? RQTeam::Player : RQTeam::Enemy;
            const RQTheme theme = team == RQTeam::Player ? Match().PlayerTheme() : Match().EnemyTheme();
            cell->GetTower(Placement().MakeTower(types[placed++ % 3], theme, cell->TowerParent), team);
        }
    RunSeconds(1.f);
    std::size_t triangles = 0;
    // Three indices make a triangle, and a shape shared by several renderers counts once for each
    // of them.
    for (MeshRenderer* renderer : Scenes::Root().GetAllInChildren<MeshRenderer>())
        if (renderer->IsEnabled() && renderer->Shape)
            triangles += renderer->Shape->Indices.size() / 3;
    // Guards the limit below against passing just because few towers were placed.
    EXPECT_GT(placed, 30);
    EXPECT_LT(triangles, 40'000u) << "with " << placed << " towers";
}

} // namespace
} // namespace RQ
