/*
 * Builds the bag of the battle scene: the grid, the board with its slots, the input and the power
 * panel, all wired into the stage's game. AddGrid stores its manager in the game itself, while the
 * other parts are returned and stored by BuildBag. The game's save manager and grid pivot must
 * already be set. The collision layers tie the parts together, since the input and the panel look
 * for objects on the layers that the builders assign.
 */
#include "games/kitbag/scenes/battle/BagBuilder.h"

#include "engine/core/Format.h"
#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/bag/QXPowerPanel.h"
#include "games/kitbag/config/BagConfig.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/scenes/battle/BagEffects.h"
#include "games/kitbag/scenes/battle/BagParts.h"
#include "games/kitbag/scenes/battle/BattleLayout.h"
#include "games/kitbag/scenes/battle/GridTemplates.h"
#include "games/kitbag/scenes/battle/PieceTemplates.h"
#include "games/kitbag/scenes/battle/SummonBuilder.h"
#include "widgets/Widgets.h"

namespace Kitbag {

namespace {

using namespace BattleLayout;

constexpr int SlotCount = 6;
/// A piece is dropped by its bottom left cell, so the board takes drops a little beyond its picture.
constexpr Vec2 DropMargin{2.f, 2.f};
constexpr Vec2 PowerPanelSize{620.f, 84.f};
// Both the width of one total and the distance between the two: their centres lie at -145 and 145,
// so together they span -290 to 290, inside the panel's width of 620.
constexpr float TotalSpacing = 290.f;

void AddGrid(SceneObject& bag, QXGameManager& game) {
    const BagConfig& config = BagConfig::Get();
    // The offset is relative to the pivot that the grid hangs under: (0, 7.4) less (12, 25.4)
    // gives (-12, -18), which puts the corner back at GridOrigin in the world. Scaling the pivot
    // then shrinks the grid towards the pivot. The save manager keeps the template, so it has to
    // exist before the bag is built.
    game.SaveManager->_gridTemplate = GridTemplate(GridOrigin - GridPivot);
    QXGridManager& manager = bag.Add<QXGridManager>();
    manager.Grid = game.SaveManager->_gridTemplate.InstantiateUnder(game.GridScalePivot);
    manager.GridSizeX = config.GridSize.x;
    manager.GridSizeY = config.GridSize.y;
    manager.StartingCells = config.StartingCells;
    game.GridManager = manager;
}

void AddSlots(QXBottomBoard& board) {
    for (int number = 1; number <= SlotCount; ++number) {
        // The slots are named Slot1 to Slot6 and all start at the same RestPosition. Their order
        // in the board's list follows their numbers.
        SceneObject& slot = board.Object().AddChild(Format("Slot{0}", number), QXPlaceableSpawnPoint::RestPosition);
        board._placeableSpawnPoints.push_back(slot.Add<QXPlaceableSpawnPoint>());
    }
}

QXBottomBoard& AddBoard(SceneObject& bag) {
    SceneObject& root = bag.AddChild("Board", BoardCenter);
    root.SetLayer(BottomBoardLayer);
    // With the margin the box measures 28 by 11.6 around the same centre, so it reaches 1 beyond
    // the 26 by 9.6 picture on each side.
    root.Add<BoxCollider>(Vec3(BoardSize + DropMargin, ColliderDepth));
    QXBottomBoard& board = root.Add<QXBottomBoard>();
    board.BoardVisual = AddPicture(root, "Picture", BagSprite("board"), BagOrder).SetSliced(BoardSize);
    board._placeableTemplates = PlaceableTemplates();
    board._luckyParticle = SummonEffect("lucky", Palette::Green);
    board._bonusParticle = SummonEffect("bonus", Palette::Gold);
    board._uniqueParticle = SummonEffect("unique", Palette::Purple);
    board._refundValuesByItemLevel = BagConfig::Get().RefundValuesByItemLevel;
    board.SummonDiamondCost = BagConfig::Get().SummonDiamondCost;
    AddSlots(board);
    return board;
}

// These layers must match those of the objects to be found. The board's is set in AddBoard, and a
// change to one side alone would leave the input searching an empty layer.
QXInputManager& AddInput(SceneObject& bag) {
    QXInputManager& input = bag.Add<QXInputManager>();
    input._placeableLayer = {PlaceableLayer};
    input._cellLayer = {CellLayer};
    input._bottomBoardLayer = {BottomBoardLayer};
    return input;
}

/// Returns the label of the amount, and that of the change under it.
std::pair<Ref<Label>, Ref<Label>> AddTotal(SceneObject& pill, std::string name, const std::string& icon, float x) {
    RectTransform& total = AddBox(pill, std::move(name), At({x, 0.f}, {TotalSpacing, PowerPanelSize.y}));
    AddIcon(total, "Icon", At({-84.f, 0.f}, Vec2(64.f)), "kitbag/art/icons/" + icon);
    Label& amount = AddLabel(total, "Amount", At({40.f, 0.f}, {160.f, 70.f}), "0", Styles::Number.Sized(50.f));
    // Centred 68 below the middle of the pill, whose half height is 42, so the change stands under
    // the amount. It starts empty and hidden.
    Label& change = AddLabel(total, "Change", At({40.f, -68.f}, {240.f, 64.f}), "", Styles::Number.Sized(50.f));
    change.Object().SetActive(false);
    return {amount, change};
}

QXPowerPanel& AddPowerPanel(SceneObject& bag) {
    // One order above the pieces, so that even a lifted piece passes behind the panel.
    SceneObject& root = Canvas::AddWorld(bag, "PowerPanel", PowerPanelSize, PieceOrder + 1).Object();
    root.SetLocalPosition(PowerPanelPosition);
    RectTransform& pill = AddPill(root, "Pill", Stretched());
    // The pill is only a background, and must not catch presses meant for what lies behind it.
    pill.Get<Graphic>()->SetTakesPresses(false);
    QXPowerPanel& panel = root.Add<QXPowerPanel>();
    std::tie(panel._powerAmountText, panel._powerChangeText) = AddTotal(pill, "Power", "attack", -TotalSpacing / 2.f);
    std::tie(panel._healthAmountText, panel._healthChangeText) = AddTotal(pill, "Health", "health", TotalSpacing / 2.f);
    panel._cellLayer = {CellLayer};
    panel._green = Palette::Green;
    panel._red = Palette::Red;
    return panel;
}

} // namespace

// The grid, board, input and panel are in the game's fields before the two button builders receive
// the same stage.
void BuildBag(const BattleStage& stage) {
    SceneObject& bag = stage.Root.AddChild("Bag");
    AddGrid(bag, stage.Game);
    stage.Game.BottomBoard = AddBoard(bag);
    stage.Game.InputManager = AddInput(bag);
    stage.Game.PowerPanel = AddPowerPanel(bag);
    BuildSummonButton(stage);
    BuildUniqueItems(stage);
}

} // namespace Kitbag
