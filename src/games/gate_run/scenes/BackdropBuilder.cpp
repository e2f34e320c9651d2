#include "games/gate_run/scenes/BackdropBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/gate_run/menu/VJStatIndicators.h"
#include "games/gate_run/scenes/RunLayout.h"
#include "games/gate_run/scenes/SkyFit.h"

namespace VJ {
namespace {

constexpr float TileWidth = 20.f;
constexpr float FirstTileX = -12.f;
/// The ground's top edge, above the lane where everyone walks.
constexpr float GroundTopY = RunLayout::GroundY + 2.7f;
constexpr float HillsY = GroundTopY + 0.4f;
constexpr int SkyOrder = -30;
constexpr int HillsOrder = -20;
constexpr int GroundOrder = -10;

struct World {
    int Number;
    const char* Look;
};
constexpr World Worlds[] = {{1, "bones"}, {2, "orcs"}, {3, "embers"}};

Sprite Backdrop(const char* layer, const char* look) {
    return std::string("gate_run/art/backdrops/") + layer + "@" + look;
}

/// Tiles from the left edge of the view to `length` units further right.
void AddStrip(SceneObject& parent, const World& world, const char* layer, float y, float length, int order) {
    SceneObject& strip = parent.AddChild(std::string(layer) + world.Look, Vec3(0.f, y, 0.f));
    strip.Add<VJEnableByWorld>()._selectedWorld = world.Number;
    for (float x = FirstTileX; x < FirstTileX + length + TileWidth; x += TileWidth)
        strip.AddChild("Tile", Vec3(x, 0.f, 0.f)).Add<SpriteRenderer>(Backdrop(layer, world.Look), order);
}

} // namespace

void BuildBackdrops(const VJRunParts& run) {
    Camera& camera = *run.MainCamera;
    for (const World& world : Worlds) {
        // The sky goes with the camera; the hills walk half as fast as the ground, which carries the props.
        SceneObject& sky = camera.Object().AddChild(std::string("Sky") + world.Look, Vec3(0.f, 0.f, 10.f));
        sky.Add<VJEnableByWorld>()._selectedWorld = world.Number;
        sky.Add<SpriteRenderer>(Backdrop("sky", world.Look), SkyOrder);
        sky.Add<SkyFit>();
        AddStrip(run.SlowBackground->Object(), world, "far", HillsY, RunLayout::SceneryLength / 2.f, HillsOrder);
        AddStrip(run.BackgroundObjects->Object(), world, "near", GroundTopY, RunLayout::SceneryLength, GroundOrder);
    }
}

} // namespace VJ
