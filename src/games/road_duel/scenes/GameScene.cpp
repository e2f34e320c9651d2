#include "games/road_duel/scenes/GameScene.h"

#include "engine/assets/Content.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Template.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/roads/RQConveyorItemPooler.h"
#include "games/road_duel/roads/RQConveyorManager.h"
#include "games/road_duel/scenes/BoardTemplates.h"
#include "widgets/Widgets.h"

namespace RQ {
namespace {

constexpr const char* GoldIcon = "road_duel/art/icons/gold";

/// The level a match opened without the menu plays.
std::shared_ptr<RQLevelConfig> DefaultLevel() {
    auto level = std::make_shared<RQLevelConfig>();
    level->GridJSON = Content::ReadText("road_duel/GridJSONs/level01.json");
    const auto hero = [](const char* theme) {
        return std::make_shared<RQHeroConfig>(
            Content::Load<RQHeroConfig>("road_duel/heroes/" + std::string(theme) + ".json"));
    };
    level->PlayerHeroConfig = hero("Medieval");
    level->IntendedEnemyHeroConfig = hero("Orc");
    level->SubstituteEnemyHeroConfig = hero("Pirate");
    return level;
}

void AddCameraAndLight(SceneObject& root) {
    Camera& camera = root.AddChild("Main Camera", RQGameManager::CameraPosition(6, 12)).Add<Camera>();
    camera.Object().SetRotation(Quat(glm::radians(Vec3(72.f, 0.f, 0.f))));
    camera.IsOrthographic = false;
    camera.FieldOfView = 48.f;
    camera.Background = Color::Hex(0x8fd3ff);
    SceneObject& light = root.AddChild("Light");
    light.SetRotation(Quat(glm::radians(Vec3(55.f, -30.f, 0.f))));
    light.Add<DirectionalLight>();
}

/// Land to the edges of every window, and trees beside the board; the right and top rows move with the grid's size.
void AddEnvironment(SceneObject& root, RQGameManager& match) {
    SceneObject& environment = root.AddChild("Environment");
    auto land = std::make_shared<Mesh>();
    Shapes::Box(*land, {}, {160.f, 1.f, 180.f});
    land->Finish();
    environment.AddChild("Land", {9.f, -1.7f, 30.f}).Add<MeshRenderer>(land, Color::Hex(0x56b04a));
    const auto addTrees = [&environment](const char* name, std::initializer_list<Vec3> places) -> SceneObject& {
        SceneObject& row = environment.AddChild(name);
        int i = 0;
        for (const Vec3 place : places) {
            SceneObject& tree = Model::Instantiate("road_duel/models/tree", row, place);
            tree.SetLocalScale(1.8f + 0.3f * float(i++ % 3));
            tree.Add<BlobShadow>().GroundHeight = -1.2f;
        }
        return row;
    };
    addTrees("Left", {{-2.4f, -1.2f, 3.f},
                      {-2.8f, -1.2f, 12.f},
                      {-2.2f, -1.2f, 21.f},
                      {-2.7f, -1.2f, 30.f},
                      {-2.3f, -1.2f, 39.f},
                      {-2.8f, -1.2f, 48.f},
                      {-2.4f, -1.2f, 57.f}});
    // Both rows stand beside the largest grid; the fit moves them in for smaller ones.
    SceneObject& right = addTrees("Right", {{32.4f, -1.2f, 5.f},
                                            {32.8f, -1.2f, 14.f},
                                            {32.3f, -1.2f, 23.f},
                                            {32.7f, -1.2f, 32.f},
                                            {32.4f, -1.2f, 41.f},
                                            {32.8f, -1.2f, 50.f},
                                            {32.3f, -1.2f, 59.f}});
    SceneObject& top = addTrees("Top", {{2.f, -1.2f, 62.5f},
                                        {8.f, -1.2f, 63.2f},
                                        {14.f, -1.2f, 62.4f},
                                        {20.f, -1.2f, 63.f},
                                        {26.f, -1.2f, 62.6f},
                                        {32.f, -1.2f, 63.4f}});
    match._environmentRight = Ref<Transform>(&right);
    match._environmentTop = Ref<Transform>(&top);
}

Ref<RQConveyorItemPooler> AddPooler(SceneObject& root, const char* name) {
    RQConveyorItemPooler& pooler = root.AddChild(name).Add<RQConveyorItemPooler>();
    pooler._itemTemplate = BuildConveyorItem;
    return Ref(pooler);
}

void AddTopBar(SceneObject& root, RQGoldManager& gold) {
    RectTransform& canvas = AddScreen(root, "MainCanvas", 10);
    const CounterParts player =
        AddCounter(canvas, "PlayerGold", Inside(Anchor::TopLeft, {24.f, 24.f}, {220.f, 64.f}), GoldIcon);
    const CounterParts enemy =
        AddCounter(canvas, "EnemyGold", Inside(Anchor::TopRight, {24.f, 24.f}, {220.f, 64.f}), GoldIcon);
    gold._playerGoldText = Ref(player.Value);
    gold._enemyGoldText = Ref(enemy.Value);
}

} // namespace

void BuildGameScene(SceneObject& root) {
    AddCameraAndLight(root);
    RQGameManager& match = root.AddChild("GameManager").Add<RQGameManager>();
    match.LevelConfig = DefaultLevel();
    match._gridTemplate = [](SceneObject& parent) -> RQGrid& {
        RQGrid& grid = parent.AddChild("Grid").Add<RQGrid>();
        grid._cellTemplate = BuildCell;
        return grid;
    };
    AddEnvironment(root, match);
    RQConveyorManager& roads = root.AddChild("ConveyorManager").Add<RQConveyorManager>();
    roads.PlayerItemPooler = AddPooler(root, "PlayerItemPooler");
    roads.EnemyItemPooler = AddPooler(root, "EnemyItemPooler");
    match.ConveyorManager = Ref(roads);
    RQGoldManager& gold = root.AddChild("GoldManager").Add<RQGoldManager>();
    match.GoldManager = Ref(gold);
    AddTopBar(root, gold);
}

} // namespace RQ
