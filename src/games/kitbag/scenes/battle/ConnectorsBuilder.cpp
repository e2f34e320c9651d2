/*
 * Builds the two ways for soldiers to travel from the barracks to the castle, a conveyor belt and
 * a fan that throws them. Both go through AddConnector, which creates the component, gives it
 * scenery and a barracks, and registers it with the game manager. The functions after it then fill
 * in the path points, pictures and timings that the component works with. Both are built in full
 * whichever is active, and only an index tells the game manager which to use.
 */
#include "games/kitbag/scenes/battle/ConnectorsBuilder.h"

#include "games/kitbag/config/BattlefieldConfig.h"
#include "games/kitbag/connectors/QXConveyorConnector.h"
#include "games/kitbag/connectors/QXFanConnector.h"
#include "games/kitbag/scenes/battle/UnitParts.h"
#include "games/kitbag/scenes/common/Effects.h"

namespace Kitbag {
namespace {

using namespace BattleLayout;

/// Over the backdrop, under the travellers.
constexpr int SceneryOrder = BackdropOrder + 50;
/// Travellers pass in front of the fight, and behind the barracks that they come out of.
constexpr float TravellerZ = -2.f;
constexpr Vec3 BarracksPosition{24.8f, ConveyorY - 0.3f, -4.f};

// Thirteen steps of 1.8 cover 23.4 units, so a belt that starts at the barracks' x of 24.8 ends at
// 1.4.
constexpr float BeltStep = 1.8f;
constexpr int BeltSegments = 13;
/// From the belt's end up to the gate.
constexpr int RampSegments = 3;

constexpr Vec3 FanPosition{1.2f, ConveyorY - 2.2f, 0.f};
constexpr Vec3 AboveTheKeep{CastlePosition.x, CastlePosition.y + 8.f, 2.f};

SpriteRenderer& AddScenery(SceneObject& parent, std::string name, const std::string& art, Vec3 position) {
    return parent.AddChild(std::move(name), position).Add<SpriteRenderer>("kitbag/art/bag/" + art, SceneryOrder);
}

// Needs a component with a _visuals member. The order of calls matters, since each one appends to
// the list that the active index points into.
template <class Connector>
Connector& AddConnector(const BattleStage& stage, std::string name) {
    Connector& connector = stage.Root.AddChild(std::move(name)).Add<Connector>();
    connector._visuals = connector.Object().AddChild("Scenery");
    AddUnitSprite(*connector._visuals, "Barracks", "kitbag/art/bag/barracks", BarracksPosition);
    stage.Game.BagCastleConnectors.emplace_back(connector);
    return connector;
}

/// Evenly spaced, so that riders keep pace with the belt.
void AddConveyorPath(QXConveyorConnector& conveyor) {
    // Places 17 points: i = 0 is at the barracks, i = 13 at the belt's end, and the last three
    // climb 5.4 units in all. The step after the final point goes unused.
    Vec3 feet{BarracksPosition.x, ConveyorY, TravellerZ};
    for (int i = 0; i <= BeltSegments + RampSegments; ++i) {
        // The offset is taken off here so that point plus _targetOffset comes out at the feet.
        conveyor._conveyorPath.emplace_back(conveyor.Object().AddChild("PathPoint", feet - conveyor._targetOffset));
        feet += (i < BeltSegments ? -Right : Up) * BeltStep;
    }
}

void AddConveyor(const BattleStage& stage) {
    auto& conveyor = AddConnector<QXConveyorConnector>(stage, "Conveyor");
    SpriteRenderer& belt = AddScenery(*conveyor._visuals, "Belt", "conveyor", {CenterX, ConveyorY, 0.f});
    // Read before tiling, while it is still the size of one picture. The speed below needs that
    // width.
    const Vec2 tile = belt.Size();
    belt.SetTiled({SceneWidth, tile.y});
    conveyor._conveyorVisuals = {belt};
    // In tiles per second, not units. With a travel duration of 0.5 and a tile 3.6 wide, 1.8 / 0.5
    // / 3.6 gives one tile per second.
    conveyor._conveyorVisualSpeed = BeltStep / conveyor._heroConveyorTravelDuration / tile.x;
    AddConveyorPath(conveyor);
}

ParticleSettings Wind() {
    return {.sprite = EffectSprite("wind"),
            .rate = 12.f,
            .loop = true,
            .box = {3.4f, 0.4f},
            .spread = 10.f,
            .lifetime = {0.4f, 0.7f},
            .speed = {9.f, 14.f},
            .size = {0.7f, 1.1f},
            .colors = {Colors::White.WithAlpha(0.85f)},
            .fadeOut = 0.6f,
            .playOnWake = false};
}

// Blades and wind hang on the housing at points named in its sprite, so they follow when the
// housing moves or its art changes.
void AddFanMachine(QXFanConnector& fan) {
    const SpriteRenderer& housing = AddScenery(*fan._visuals, "Housing", "fan", FanPosition);
    const auto pointAt = [&](std::string_view name) { return Vec3(housing.GetSprite().Point(name), 0.f); };
    fan._fanVisual = AddScenery(housing.Object(), "Blades", "fan-blades", pointAt("blades")).Object();
    fan._windParticle = AddParticles(housing.Object(), "Wind", Wind());
    fan._windParticle->Object().SetLocalPosition(pointAt("wind"));
}

void AddFan(const BattleStage& stage) {
    auto& fan = AddConnector<QXFanConnector>(stage, "Fan");
    SpriteRenderer& walkway = AddScenery(*fan._visuals, "Walkway", "walkway", {CenterX, ConveyorY, 0.f});
    walkway.SetTiled({SceneWidth, walkway.Size().y});
    AddFanMachine(fan);
    fan._heroSpawnPoint = fan.Object().AddChild("Start", {BarracksPosition.x, ConveyorY + 0.3f, TravellerZ});
    fan._heroJumpPoint = fan.Object().AddChild("Jump", FanPosition);
    fan._heroLandPoint = fan.Object().AddChild("Land", AboveTheKeep);
    fan._heroFinalTarget = fan.Object().AddChild("Inside", CastlePosition + Up);
    // The walk from x 24.8 to the fan at 1.2 is 23.6 units, about 13 units per second before the
    // variance.
    fan._heroWalkDuration = 1.8f;
    fan._heroWalkDurationVariance = 0.2f;
    fan._heroJumpPower = 8.f;
    fan._heroJumpDuration = 1.1f;
}

} // namespace

void BuildConnectors(const BattleStage& stage) {
    AddConveyor(stage);
    AddFan(stage);
    // The config value is cast straight to a list index, so its numbering has to follow the calls
    // above: conveyor 0, fan 1.
    stage.Game._bagCastleConnectorIndex = int(BattlefieldConfig::Get().ActiveConnector);
}

} // namespace Kitbag
