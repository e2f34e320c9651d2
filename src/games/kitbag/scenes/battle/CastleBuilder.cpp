/*
 * Builds the player's castle: its look, the points where things happen, the line where soldiers
 * appear, the equipment components and the feedback on damage. The helpers fill in the fields of
 * one QXCastle in turn, and the later ones use what the earlier ones set. At the end the castle is
 * handed to the soldier spawner. Positions are relative to the castle's foot.
 */
#include "games/kitbag/scenes/battle/CastleBuilder.h"

#include "framework/feedback/FeedbackTemplates.h"
#include "framework/feedback/HitFlash.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/castle/QXCastleComponentManager.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/EquipmentTables.h"
#include "games/kitbag/scenes/battle/CastleArmoury.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {
namespace {

// From the ground under the keep.
constexpr Vec3 HealthBarPosition{0.8f, -1.4f, 0.f};
constexpr Vec3 HealTextPosition{1.f, 8.f, 0.f};
// In the world this is y 73, above the 71.9 that even a 9:21 window shows in battle, so the start
// is out of sight.
constexpr Vec3 ParatrooperStart{9.f, 38.f, 0.f};
// Comes to (11.2, 40) in the world, between the lane's edges at 32 and 50.
constexpr Vec3 ParatrooperLanding{11.f, 5.f, 0.f};
constexpr float SpawnLineX = 5.2f;

void AddLook(QXCastle& castle) {
    SceneObject& visual = castle.Object().AddChild("Visual");
    castle._visual = visual;
    castle._punchableTransforms = {visual};
    castle._blueBaseNormalSprite = CastleSprite("castle@intact");
    castle._blueBaseBrokenSprite = CastleSprite("castle@broken");
    castle._spriteRenderer = visual.Add<SpriteRenderer>(castle._blueBaseNormalSprite, CastleOrder);
    castle._defaultCastleTop = visual.AddChild("Top", CastlePoint("top"));
    // One order behind the castle, so the walls cover the lower part of the top where they
    // overlap.
    castle._defaultCastleTop->Add<SpriteRenderer>(CastleSprite("top"), CastleOrder - 1);
}

void AddPoints(QXCastle& castle) {
    SceneObject& object = castle.Object();
    castle._attackPoint = object.AddChild("AttackPoint", CastlePoint("attack"));
    castle.FloatingTextOrigin = object.AddChild("FloatingTextOrigin", HealTextPosition);
    castle.ParatrooperSpawnPoint = object.AddChild("ParatrooperSpawnPoint", ParatrooperStart);
    castle.ParatrooperLandPoint = object.AddChild("ParatrooperLandPoint", ParatrooperLanding);
}

/// Its ends also set how the soldiers are sorted: the higher on the field, the farther away.
void AddSpawnLine(QXCastle& castle) {
    // The names run downwards: Min is the highest point and Max the lowest, at 47 and 33 in the
    // world, inside the lane. Depth follows height evenly, by 1 for each 7 of height: from Min to
    // Low, y falls by 3.5 and z by 0.5. Moving one point without its z would break the sorting.
    SceneObject& line = castle.Object().AddChild("SpawnLine", {SpawnLineX, 0.f, 0.f});
    castle._spawnPointMin = line.AddChild("Min", {0.f, 12.f, 1.f});
    castle._spawnPointLow = line.AddChild("Low", {0.f, 8.5f, 0.5f});
    castle._spawnPointHigh = line.AddChild("High", {0.f, 1.5f, -0.5f});
    castle._spawnPointMax = line.AddChild("Max", {0.f, -2.f, -1.f});
}

// Must come before AddCastleComponents, which enters each component in this manager's map.
void AddComponentManager(QXCastle& castle) {
    castle.ComponentManager = castle.Object().Add<QXCastleComponentManager>();
    castle.ComponentManager->_playerCastle = castle;
    castle.ComponentManager->ComponentConfig = &EquipmentTables::CastleComponents();
}

void AddDamageFeedback(QXCastle& castle) {
    castle._hitFlash = castle.Object().Add<HitFlash>();
    // A besieged castle is hit all the time, and must not turn into a white shape.
    castle._hitFlash->_flashMaxValue = 0.45f;
    castle._healthBar = FeedbackTemplates::AddHealthBar(
        castle.Object(), {.position = HealthBarPosition, .size = {7.2f, 1.5f}, .fontSize = 0.9f});
    // Hidden at first, and only after the field is set.
    castle.HealthBar().SetActive(false);
}

} // namespace

void BuildCastle(const BattleStage& stage) {
    stage.Root.AddChild("EquipmentManager").Add<DruneEquipableItemManager>().Mod = &EquipmentTables::Items();
    auto& castle = stage.Root.AddChild("Castle", BattleLayout::CastlePosition).Add<QXCastle>();
    AddLook(castle);
    AddPoints(castle);
    AddSpawnLine(castle);
    AddComponentManager(castle);
    AddCastleComponents(castle);
    // Comes after the components are mounted, so that they are already under the visual. The
    // health bar is added later and hangs on the castle itself, outside the visual.
    SpriteEffects::AddToAll(castle._visual->Object());
    AddDamageFeedback(castle);
    stage.Game.SoldierSpawner->PlayerCastle = castle;
}

} // namespace Kitbag
