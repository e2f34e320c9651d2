#include "games/kitbag/scenes/battle/UnitsBuilder.h"

#include "engine/physics/Collider2D.h"
#include "games/kitbag/scenes/battle/ConnectorsBuilder.h"
#include "games/kitbag/scenes/battle/SoldierTemplate.h"
#include "games/kitbag/scenes/battle/TankTemplates.h"
#include "games/kitbag/scenes/battle/UnitParts.h"
#include "games/kitbag/units/FrontLine.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {
namespace {

using namespace BattleLayout;

/// Where feet may stand: a little inside the lane, since a crowd presses into its walls, and from the castle's gate to
/// behind the enemy's entry.
constexpr Rect Floor{{CastlePosition.x, LaneBottom + 0.6f}, {EnemyEntryX + 4.f, LaneTop - 1.f}};
/// Too thick for anybody to be squeezed through.
constexpr float WallThickness = 20.f;

/// All but the longest guns reach no farther than the edge of the view from here.
constexpr float RallyX = 15.5f;
/// A soldier who stands here is wholly inside the narrowest window.
constexpr float ViewX = 26.f;

// The enemy's spawn line, from the top. Melee soldiers enter between the inner two.
constexpr float EntryTop = 48.f;
constexpr float EntryUpper = 43.5f;
constexpr float EntryLower = 35.f;
constexpr float EntryBottom = 33.5f;
/// Above the tallest window. The spawner adds up to 3 to the right, and 3 up or down, to both points.
constexpr Vec3 ParatrooperStart{26.f, 68.f, 0.f};
constexpr Vec3 ParatrooperLanding{19.f, 41.f, 0.f};

void AddLaneWalls(SceneObject& parent) {
    SceneObject& walls = parent.AddChild("LaneWalls", Vec3(Floor.Center(), 0.f) + Up * ChestHeight);
    const Vec2 room = Floor.Size() + 2.f * SoldierRadius;
    const Vec2 reach = (room + WallThickness) / 2.f;
    for (const float side : {-1.f, 1.f}) {
        walls.Add<BoxCollider2D>(Vec2(room.x + 2.f * WallThickness, WallThickness), Vec2(0.f, side * reach.y));
        walls.Add<BoxCollider2D>(Vec2(WallThickness, room.y + 2.f * WallThickness), Vec2(side * reach.x, 0.f));
    }
}

void AddFrontLine(SceneObject& parent) {
    SceneObject& wall = parent.AddChild("FrontLine", {RallyX, Floor.Center().y, 0.f});
    wall.SetLayer(FrontLine::Layer);
    wall.Add<Body2D>().SetKinematic(true);
    wall.Add<BoxCollider2D>(Vec2(WallThickness, Floor.Size().y + WallThickness),
                            Vec2(SoldierRadius + WallThickness / 2.f, 0.f));
    auto& line = wall.Add<FrontLine>();
    line._rallyX = RallyX;
    line._limitX = ViewX - SoldierRadius;
    line._viewX = ViewX;
}

void AddEnemyEntry(QXSoldierSpawner& spawner) {
    SceneObject& entry = spawner.Object().AddChild("EnemyEntry");
    spawner._enemySpawnPointMin = entry.AddChild("Min", {EnemyEntryX, EntryTop, 0.f});
    spawner._enemySpawnPointLow = entry.AddChild("Low", {EnemyEntryX, EntryUpper, 0.f});
    spawner._enemySpawnPointHigh = entry.AddChild("High", {EnemyEntryX, EntryLower, 0.f});
    spawner._enemySpawnPointMax = entry.AddChild("Max", {EnemyEntryX, EntryBottom, 0.f});
    spawner.EnemyParatrooperSpawnPoint = entry.AddChild("Drop", ParatrooperStart);
    spawner.EnemyParatrooperLandPoint = entry.AddChild("Landing", ParatrooperLanding);
}

void SetTemplates(QXSoldierSpawner& spawner) {
    for (const QXPlaceableName hero : NamesWhere(IsHeroName))
        spawner._heroTemplates.push_back(SoldierTemplate(hero));
    spawner._tankTemplate = TankTemplate();
    spawner._tankWithBladeTemplate = TankWithBladeTemplate();
    spawner._tankWithFlameThrowerTemplate = TankWithFlameThrowerTemplate();
    spawner._tankWithShockerThrowerTemplate = TankWithShockerTemplate();
}

} // namespace

void BuildUnits(const BattleStage& stage) {
    auto& spawner = stage.Root.AddChild("SoldierSpawner").Add<QXSoldierSpawner>();
    spawner._battlefield = stage.Root.AddChild("Battlefield");
    SetTemplates(spawner);
    AddEnemyEntry(spawner);
    AddLaneWalls(stage.Root);
    AddFrontLine(stage.Root);
    stage.Game.SoldierSpawner = spawner;
    BuildConnectors(stage);
}

} // namespace Kitbag
