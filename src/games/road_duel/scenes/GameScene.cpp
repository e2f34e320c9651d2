/*
 * Assembles the scene of a match in code: camera, land, roads, heroes, gold, towers and screens.
 * BuildGameScene creates the managers as children of the root and hands references to them to the
 * game manager, through which the parts find each other. Grid, items, heroes, towers and power-ups
 * are passed on as builder functions, to be called when such an object is needed. Order matters:
 * the inventory comes before its users, the gold manager before the buttons and counters that
 * refer to it, and the canvas before what is placed on it.
 */
#include "games/road_duel/scenes/GameScene.h"

#include "engine/assets/Content.h"
#include "engine/core/Strings.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Template.h"
#include "framework/resources/GlobalInventory.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/collectibles/RQCollectibleBase.h"
#include "games/road_duel/collectibles/RQCollectibleManager.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/heroes/RQHeroManager.h"
#include "games/road_duel/match/RQBoardFraming.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/roads/RQConveyorItemPooler.h"
#include "games/road_duel/roads/RQConveyorManager.h"
#include "games/road_duel/scenes/BoardTemplates.h"
#include "games/road_duel/scenes/MatchLayers.h"
#include "games/road_duel/scenes/MatchScreens.h"
#include "games/road_duel/scenes/MatchTemplates.h"
#include "games/road_duel/scenes/ThemeLooks.h"
#include "games/road_duel/screens/RQTopBar.h"
#include "games/road_duel/towers/RQTowerBase.h"
#include "games/road_duel/towers/RQTowerPlacementButton.h"
#include "games/road_duel/towers/RQTowerPlacementManager.h"
#include "widgets/Widgets.h"

namespace RQ {
namespace {

constexpr const char* GoldIcon = "road_duel/art/icons/gold";

/// The level a match opened without the menu plays.
std::shared_ptr<RQLevelConfig> DefaultLevel() {
    auto level = std::make_shared<RQLevelConfig>();
    level->GridJSON = Content::ReadText("road_duel/GridJSONs/level01.json");
    // Each call loads a config of its own, so the three heroes share no state.
    const auto hero = [](const char* theme) {
        return std::make_shared<RQHeroConfig>(
            Content::Load<RQHeroConfig>("road_duel/heroes/" + std::string(theme) + ".json"));
    };
    level->PlayerHeroConfig = hero("Medieval");
    level->IntendedEnemyHeroConfig = hero("Orc");
    level->SubstituteEnemyHeroConfig = hero("Pirate");
    return level;
}

Camera& AddCameraAndLight(SceneObject& root) {
    // Placed for a grid of 6 by 12. With cells 3 units wide that is the 18 by 36 board which
    // AddLand leaves open.
    Camera& camera = root.AddChild("Main Camera", RQGameManager::CameraPosition(6, 12)).Add<Camera>();
    // A pitch of 77 degrees looks almost straight down, 13 degrees short of the vertical, so that
    // the models still show some of their sides.
    camera.Object().SetRotation(Quat(glm::radians(Vec3(77.f, 0.f, 0.f))));
    camera.IsOrthographic = false;
    camera.FieldOfView = 48.f;
    camera.Background = Color::Hex(0x8fd3ff);
    SceneObject& light = root.AddChild("Light");
    light.SetRotation(Quat(glm::radians(Vec3(55.f, -30.f, 0.f))));
    light.Add<DirectionalLight>();
    return camera;
}

/// Land to the edges of every window, around the smallest board: the cells cover what lies beneath them, and the
/// software renderer would shade it all the same.
void AddLand(SceneObject& environment) {
    // Top is the height of the land's surface. The trees' positions and their shadows'
    // GroundHeight repeat the same -1.2, so all of them have to change together.
    constexpr float Top = -1.2f, Depth = 1.f;
    constexpr Vec2 Far{89.f, 120.f}, Near{-71.f, -60.f}, Board{18.f, 36.f};
    auto land = std::make_shared<Mesh>();
    // Takes two opposite corners on the ground, x and z, and adds a box between them whose upper
    // face lies at Top. Centre and size follow from the corners, so from must be the smaller one
    // on both axes.
    const auto addBox = [&land](Vec2 from, Vec2 to) {
        const Vec2 middle = (from + to) / 2.f;
        const Vec3 at{middle.x, Top - Depth / 2.f, middle.y};
        Shapes::Box(*land, {.Matrix = glm::translate(Mat4(1.f), at)}, {to.x - from.x, Depth, to.y - from.y});
    };
    // Four strips surround the open board without overlapping: the first two span the full width
    // before and beyond it, the last two fill the sides between them. The right one, for example,
    // runs from x 18 to 89 and z 0 to 36, so its box is 71 by 36 around (53.5, 18).
    addBox(Near, {Far.x, 0.f});
    addBox({Near.x, Board.y}, Far);
    addBox({Near.x, 0.f}, {0.f, Board.y});
    addBox({Board.x, 0.f}, {Far.x, Board.y});
    land->Finish();
    environment.AddChild("Land").Add<MeshRenderer>(land, Color::Hex(0x56b04a));
}

/// Land to the edges of every window, and trees beside the board; the right and top rows move with the grid's size.
void AddEnvironment(SceneObject& root, RQGameManager& match) {
    SceneObject& environment = root.AddChild("Environment");
    AddLand(environment);
    const auto addTrees = [&environment](const char* name, std::initializer_list<Vec3> places) -> SceneObject& {
        SceneObject& row = environment.AddChild(name);
        int i = 0;
        for (const Vec3 place : places) {
            SceneObject& tree = Model::Instantiate("road_duel/models/tree", row, place);
            // The scales repeat as 1.8, 2.1 and 2.4 along a row, so that neighbouring trees differ
            // in size.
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
    // The match needs these two to move the rows to the grid's size. The left row is not handed
    // over and keeps its place.
    match._environmentRight = Ref<Transform>(&right);
    match._environmentTop = Ref<Transform>(&top);
}

Ref<RQConveyorItemPooler> AddPooler(SceneObject& root, const char* name) {
    RQConveyorItemPooler& pooler = root.AddChild(name).Add<RQConveyorItemPooler>();
    // The pooler passes this template to InitPool as it wakes, so it has to be set before then.
    pooler._itemTemplate = BuildConveyorItem;
    return Ref(pooler);
}

void AddTopBar(RectTransform& canvas, RQGoldManager& gold, RQBoardFraming& framing) {
    const CounterParts player =
        AddCounter(canvas, "PlayerGold", Inside(Anchor::TopLeft, {24.f, 24.f}, {220.f, 64.f}), GoldIcon);
    const CounterParts enemy =
        AddCounter(canvas, "EnemyGold", Inside(Anchor::TopRight, {24.f, 24.f}, {220.f, 64.f}), GoldIcon);
    // The gold manager writes the amounts into these labels, while the framing below gets the
    // counters' roots, since it is the whole counter that covers the board.
    gold._playerGoldText = Ref(player.Value);
    gold._enemyGoldText = Ref(enemy.Value);
    framing._coversAbove = {Ref(player.Root), Ref(enemy.Root)};
}

struct TowerButtonLook {
    RQTowerType Type;
    const char* Name;
    const char* Title;
};

// The order here is the order of the buttons along the bar and in the match's
// TowerPlacementButtons. A new kind of tower for sale needs a row here.
constexpr TowerButtonLook TowerButtons[]{{RQTowerType::Attack, "AttackTowerButton", "Attack"},
                                         {RQTowerType::Gold, "GoldTowerButton", "Gold"},
                                         {RQTowerType::Slow, "SlowTowerButton", "Slow"}};

RQTowerPlacementButton& AddTowerButton(RectTransform& bar, const TowerButtonLook& look,
                                       RQTowerPlacementManager& placement, RQGoldManager& gold) {
    const CardParts card =
        AddCard(bar, look.Name, At(Anchor::Center, {0.f, 0.f}, {280.f, 270.f}), {.title = look.Title, .footer = "0"});
    // The card's back is what receives the press, so it must accept presses for the button to
    // react.
    card.Back.SetTakesPresses(true);
    RQTowerPlacementButton& button = card.Root.Object().Add<RQTowerPlacementButton>();
    button.TowerType = look.Type;
    button.TowerPlacementManager = Ref(placement);
    button.GoldManager = Ref(gold);
    button._background = Ref(card.Back);
    button._towerIcon = Ref(card.Picture);
    button._towerName = Ref(card.Title);
    // The card's footer serves as the price label, and its title and picture likewise become the
    // button's name and icon.
    button._costText = Ref(card.Footer);
    // A child of the price label, so the coin moves and hides together with it.
    button._goldIcon = Ref(AddIcon(card.Footer.Object(), "GoldIcon", Inside(Anchor::Left, {-6.f, 0.f}, {56.f, 56.f}),
                                   Picture("icons/gold")));
    return button;
}

/// The three towers for sale, side by side along the bottom.
void AddTowerBar(RectTransform& canvas, RQGameManager& match, RQTowerPlacementManager& placement, RQGoldManager& gold,
                 RQBoardFraming& framing) {
    // The height of 270 equals that of the cards made by AddTowerButton, so a change to one calls
    // for the same change to the other.
    RectTransform& bar = AddRow(canvas, "TowerBar", BottomBand(24.f, 270.f), 24.f);
    // Names the bar as what hides the lower part of the board, as the counters do for the upper
    // part.
    framing._coversBelow = {Ref(bar)};
    for (const TowerButtonLook& look : TowerButtons)
        match.TowerPlacementButtons.emplace_back(AddTowerButton(bar, look, placement, gold));
}

// Loads one picture per hero theme, from a path made of the kind and the theme's name. A new hero
// theme therefore needs a picture for each kind of tower.
std::map<RQTheme, Sprite> TowerIcons(std::string_view kind) {
    std::map<RQTheme, Sprite> icons;
    for (RQTheme theme : HeroThemes)
        icons[theme] = Picture(std::string("towers/") + std::string(kind) + "-" + std::string(NameOf(theme)));
    return icons;
}

RQTowerPlacementManager& AddTowerPlacement(SceneObject& root, RQGoldManager& gold) {
    RQTowerPlacementManager& placement = root.AddChild("TowerPlacementManager").Add<RQTowerPlacementManager>();
    placement._goldManager = Ref(gold);
    // Listed as attack, slow, gold, whereas TowerButtons runs attack, gold, slow, so an index into
    // one list does not fit the other.
    placement._towerTemplates = {BuildAttackTower, BuildSlowTower, BuildGoldTower};
    placement._cellLayer = LayerSet{MatchLayers::Cells};
    placement._attackTowerIcons = TowerIcons("attack");
    placement._slowTowerIcons = TowerIcons("slow");
    // The gold tower's pictures are filed under coin, not gold.
    placement._goldTowerIcons = TowerIcons("coin");
    return placement;
}

RQCollectibleManager& AddPowerUps(SceneObject& root) {
    RQCollectibleManager& powerUps = root.AddChild("CollectibleManager").Add<RQCollectibleManager>();
    // Read once as the scene is built, and held by shared pointer.
    powerUps._config =
        std::make_shared<RQCollectibleConfig>(Content::Load<RQCollectibleConfig>("road_duel/powerups.json"));
    powerUps._collectibleTemplates = {BuildCoinPowerUp, BuildSpeedUpPowerUp, BuildFreezePowerUp};
    powerUps._freezeParticle = BuildFreezeBurst;
    powerUps._speedUpParticle = BuildSpeedUpBurst;
    return powerUps;
}

/// Hits from white through yellow to a hot red as they grow.
Gradient DamageColors() {
    return {{0.f, Colors::White}, {0.5f, Palette::Gold}, {1.f, Color::Hex(0xff4b3a)}};
}

} // namespace

void BuildGameScene(SceneObject& root) {
    Camera& camera = AddCameraAndLight(root);
    // The framing sits on the camera's own object and is told below which parts of the screen are
    // covered.
    RQBoardFraming& framing = camera.Object().Add<RQBoardFraming>();
    framing._camera = Ref(camera);
    // Before anything asks for the wallet, which would otherwise be made empty and keep no token.
    AddGlobalInventory(root);
    RQGameManager& match = root.AddChild("GameManager").Add<RQGameManager>();
    match.LevelConfig = DefaultLevel();
    // Nothing is built here: the match calls this with a parent when it needs a grid. The cell
    // template is set on the new grid at once, because the grid makes its cells from it.
    match._gridTemplate = [](SceneObject& parent) -> RQGrid& {
        RQGrid& grid = parent.AddChild("Grid").Add<RQGrid>();
        grid._cellTemplate = BuildCell;
        return grid;
    };
    AddEnvironment(root, match);
    RQConveyorManager& roads = root.AddChild("ConveyorManager").Add<RQConveyorManager>();
    // Each team draws from a pool of its own, and RQConveyorManager::Pooler chooses between the
    // two by team.
    roads.PlayerItemPooler = AddPooler(root, "PlayerItemPooler");
    roads.EnemyItemPooler = AddPooler(root, "EnemyItemPooler");
    match.ConveyorManager = Ref(roads);
    RQHeroManager& heroes = root.AddChild("HeroManager").Add<RQHeroManager>();
    heroes._heroTemplate = BuildHero;
    match.HeroManager = Ref(heroes);
    match.CollectibleManager = Ref(AddPowerUps(root));
    // Comes before the placement manager, the counters and the tower buttons, since all of them
    // are wired to this one gold manager.
    RQGoldManager& gold = root.AddChild("GoldManager").Add<RQGoldManager>();
    match.GoldManager = Ref(gold);
    RQTowerPlacementManager& placement = AddTowerPlacement(root, gold);
    match.TowerPlacementManager = Ref(placement);
    // Taps on attack towers are looked for on a layer of their own, apart from the cells that a
    // dragged tower looks for.
    match.AttackTowerClickLayer = LayerSet{MatchLayers::TowerTaps};
    match.TextColorGradient = DamageColors();
    RectTransform& canvas = AddScreen(root, "MainCanvas", 10);
    match.MainCanvas = Ref(canvas);
    AddTopBar(canvas, gold, framing);
    AddTowerBar(canvas, match, placement, gold, framing);
    AddOpponent(root, match, gold, placement);
    AddHealthBar(canvas, match);
    // A match may have no top bar at this point, and then the gold counters alone count as covers.
    // The bar is appended only now because AddTopBar assigns the whole list, which would drop an
    // earlier entry.
    if (match.TopBar)
        framing._coversAbove.emplace_back(match.TopBar->Object().AsRect());
    AddPreMatch(root, match);
    AddEndPanel(match);
    AddMatchTutorial(root, match, placement);
}

} // namespace RQ
