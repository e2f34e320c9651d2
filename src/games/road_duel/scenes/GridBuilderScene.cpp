/*
 * Assembles the level editor: a camera looking straight down on the grid above a panel of
 * controls. BuildGridBuilderScene creates the tool, gives it a grid template whose cells are plain
 * tiles with an arrow and an index, and then wires the text fields and buttons to its methods.
 * Cells share one layer, which the tool gets as its _cellLayer to find the cell under the pointer.
 */
#include "games/road_duel/scenes/GridBuilderScene.h"

#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Shapes.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/grid/RQCellEditorLook.h"
#include "games/road_duel/grid/RQGridBuilder.h"
#include "widgets/Widgets.h"

namespace RQ {
namespace {

// Set on each cell and given to the tool. The two must agree, or clicks find no cell.
constexpr int CellLayer = 9;
/// The share of the screen's height that the controls take, from the bottom.
constexpr float ControlsShare = 0.4f;
constexpr float RowHeight = 110.f;
// Leaves 24 between rows of 110. The three rows start at 130, 264 and 398, so the last ends at
// 508, just above the help text at 520. A fourth row would run into it.
constexpr float RowStep = 134.f;
constexpr float ButtonWidth = 250.f;
// Slightly smaller than the cell, so that gaps of 8 percent show the grid's lines.
constexpr float TileSize = RQGrid::CellSize * 0.92f;

SharedMesh TileMesh() {
    auto mesh = std::make_shared<Mesh>();
    Shapes::Box(*mesh, {}, {TileSize, 0.3f, TileSize});
    mesh->Finish();
    return mesh;
}

void AddCamera(SceneObject& root) {
    Camera& camera = root.AddChild("Main Camera", {9.f, 40.f, 21.f}).Add<Camera>();
    camera.Object().SetRotation(glm::angleAxis(glm::radians(90.f), Right));
    camera.OrthographicSize = 27.f;
    camera.Background = Palette::DarkPanel;
    // The picture starts where the controls end, so the grid is drawn in the upper 60 percent of
    // the screen and never beneath the panel.
    camera.Viewport.Min.y = ControlsShare;
    SceneObject& light = root.AddChild("Light");
    light.SetRotation(Quat(glm::radians(Vec3(60.f, -30.f, 0.f))));
    light.Add<DirectionalLight>();
}

void AddIndex(SceneObject& cell, RQCellEditorLook& look) {
    Canvas& canvas = Canvas::AddWorld(cell, "Index", Vec2(100.f), 1, 0.025f);
    // Lies flat, facing the camera above, in a corner of the cell and higher than the tile and
    // arrow, so that neither hides the number.
    canvas.Object().SetLocalPosition({-0.8f, 0.5f, 0.8f});
    canvas.Object().SetLocalRotation(glm::angleAxis(glm::radians(90.f), Right));
    look._indexText = canvas.Object().Add<Label>("", 64.f);
}

RQCell& BuildEditorCell(SceneObject& parent) {
    // One mesh serves the tiles of all cells, built with the first of them.
    static const SharedMesh tile = TileMesh();
    SceneObject& root = parent.AddChild("Cell");
    RQCell& cell = root.Add<RQCell>();
    RQCellEditorLook& look = root.Add<RQCellEditorLook>();
    look._cell = cell;
    look._visual = root.AddChild("Tile").Add<MeshRenderer>(tile);
    SceneObject& arrow = root.AddChild("Arrow", {0.f, 0.2f, 0.f});
    Model::Instantiate("road_duel/models/arrow", arrow).SetLocalScale(1.6f);
    look._arrow = Ref<Transform>(&arrow);
    AddIndex(root, look);
    // Covers the full cell and not just the tile, so a click in the gap between two tiles still
    // finds a cell.
    root.Add<BoxCollider>(Vec3(RQGrid::CellSize, 0.4f, RQGrid::CellSize));
    root.SetLayer(CellLayer);
    // Editor cells have no spring pad, so items and towers would both be placed at the cell's own
    // root.
    cell.ItemPoint = Ref<Transform>(&root);
    cell.TowerParent = Ref<Transform>(&root);
    return cell;
}

RectTransform& AddControlRow(SceneObject& panel, int index) {
    return AddRow(panel, "Row", TopBand(130.f + float(index) * RowStep, RowHeight));
}

void AddSizeRow(SceneObject& row, RQGridBuilder& tool) {
    // The fields open with the tool's current size, a 6 for example as "x: 6".
    tool._gridSizeXInput = AddTextField(row, "Columns", Sized(260.f, RowHeight), fmt::format("x: {}", tool._gridSizeX));
    tool._gridSizeZInput = AddTextField(row, "Rows", Sized(260.f, RowHeight), fmt::format("z: {}", tool._gridSizeZ));
    AddButton(row, "NewButton", Sized(ButtonWidth, RowHeight), {.title = "NEW"}, Call(tool, &RQGridBuilder::NewGrid));
}

// The verb names both objects and, in capitals, the button: Save gives SaveName, SaveButton and
// SAVE. The returned field is the one from which the tool takes the level's name.
TextField& AddFileRow(SceneObject& row, const std::string& verb, Action onClick) {
    TextField& name = AddTextField(row, verb + "Name", Sized(650.f, RowHeight), "Level name");
    AddButton(row, verb + "Button", Sized(ButtonWidth, RowHeight), {.hue = Hue::Blue, .title = ToUpper(verb)},
              std::move(onClick));
    return name;
}

void AddControls(SceneObject& screen, RQGridBuilder& tool) {
    RectTransform& room = AddBox(screen, "Controls", Share(Vec2(0.f), {1.f, ControlsShare}));
    AddImage(room, "Backdrop", Stretched(), {}, Palette::DarkPanel);
    RectTransform& panel = AddPanel(room, "Panel", Page(0.f, 20.f, 1040.f));
    AddLabel(panel, "Title", TopBand(30.f, 80.f), "ROAD DUEL GRID BUILDER", Styles::Title);
    AddSizeRow(AddControlRow(panel, 0), tool);
    tool._saveName = AddFileRow(AddControlRow(panel, 1), "Save", Call(tool, &RQGridBuilder::SaveGrid));
    tool._loadName = AddFileRow(AddControlRow(panel, 2), "Load", Call(tool, &RQGridBuilder::LoadGrid));
    AddLabel(panel, "Help", TopBand(520.f, 100.f, 40.f),
             "Left click: player's road. Right click: enemy's road. Middle click: remove. Wheel: turn.", Styles::Small);
    // With tags unread, a message that contains markup characters appears just as it was written.
    tool._status = AddLabel(panel, "Status", TopBand(630.f, 70.f, 40.f), "", Styles::Note).SetReadsTags(false);
}

} // namespace

void BuildGridBuilderScene(SceneObject& root) {
    AddCamera(root);
    RQGridBuilder& tool = root.AddChild("Tool").Add<RQGridBuilder>();
    tool._gridTemplate = [](SceneObject& parent) -> RQGrid& {
        RQGrid& grid = parent.AddChild("Grid").Add<RQGrid>();
        grid._cellTemplate = BuildEditorCell;
        return grid;
    };
    tool._cellLayer = {CellLayer};
    AddControls(AddScreen(root, "Screen"), tool);
}

} // namespace RQ
