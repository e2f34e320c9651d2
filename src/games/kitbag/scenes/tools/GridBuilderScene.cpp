/*
 * Builds a tool scene for laying out grids: a camera that looks straight down at the tool's grid
 * in the upper part of the screen, and a panel of controls below. The tool object must exist
 * before the controls, because the fields show its sizes and the buttons call its methods. In
 * return the panel stores its text fields and status label on the tool, which reads names and
 * sizes from them.
 */
#include "games/kitbag/scenes/tools/GridBuilderScene.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "games/kitbag/bag/QXGridBuilder.h"
#include "games/kitbag/scenes/battle/BagParts.h"
#include "games/kitbag/scenes/battle/GridTemplates.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

/// The share of the screen's height that the controls take, from the bottom.
constexpr float ControlsShare = 0.42f;
constexpr float RowHeight = 110.f;
constexpr float RowStep = 134.f;
constexpr float ButtonWidth = 250.f;

// A quarter turn about the right axis points forward straight down. Camera and tool share it, so
// the grid lies square to the view; turning just one of them would tilt it.
Quat FacingDown() {
    return AngleAxis(90.f, Right);
}

void AddCamera(SceneObject& root) {
    Camera& camera = root.AddChild("Camera", Up * 8.f).Add<Camera>();
    camera.Object().SetLocalRotation(FacingDown());
    camera.Background = Palette::DarkPanel;
    // The camera draws to the upper 58 percent only, so the panel does not cover part of the grid.
    camera.Viewport.Min.y = ControlsShare;
}

// Rows are 110 high and 134 apart. Row 2 starts at 130 + 2 * 134 = 398 and ends at 508, above the
// status text at 540; a fourth row would run into it.
RectTransform& AddControlRow(SceneObject& panel, int index) {
    return AddRow(panel, "Row", TopBand(130.f + float(index) * RowStep, RowHeight));
}

void AddSizeRow(SceneObject& row, QXGridBuilder& tool) {
    tool._gridSizeXInput = AddTextField(row, "Columns", Sized(200.f, RowHeight), fmt::format("x: {}", tool._gridSizeX));
    tool._gridSizeYInput = AddTextField(row, "Rows", Sized(200.f, RowHeight), fmt::format("y: {}", tool._gridSizeY));
    AddButton(row, "ClearButton", Sized(202.f, RowHeight), {.hue = Hue::Red, .title = "CLEAR"},
              Call(tool, &QXGridBuilder::ClearGrid));
    AddButton(row, "NewButton", Sized(ButtonWidth, RowHeight), {.title = "NEW"}, Call(tool, &QXGridBuilder::NewGrid));
}

// The verb names the parts and labels the button: "Save" gives SaveName, SaveButton and the title
// SAVE.
TextField& AddFileRow(SceneObject& row, const std::string& verb, Action onClick) {
    TextField& name = AddTextField(row, verb + "Name", Sized(650.f, RowHeight), "Layout name");
    AddButton(row, verb + "Button", Sized(ButtonWidth, RowHeight), {.hue = Hue::Blue, .title = ToUpper(verb)},
              std::move(onClick));
    return name;
}

void AddControls(SceneObject& screen, QXGridBuilder& tool) {
    RectTransform& room = AddBox(screen, "Controls", Share(Vec2(0.f), {1.f, ControlsShare}));
    AddImage(room, "Backdrop", Stretched(), {}, Palette::DarkPanel);
    RectTransform& panel = AddPanel(room, "Panel", Page(0.f, 20.f, 1040.f));
    AddLabel(panel, "Title", TopBand(30.f, 80.f), "GRID BUILDER", Styles::Title);
    AddSizeRow(AddControlRow(panel, 0), tool);
    tool._saveName = AddFileRow(AddControlRow(panel, 1), "Save", Call(tool, &QXGridBuilder::SaveGrid));
    tool._loadName = AddFileRow(AddControlRow(panel, 2), "Load", Call(tool, &QXGridBuilder::LoadGrid));
    // Tag reading is off, so a message that contains something like a tag is shown as it stands.
    tool._status = AddLabel(panel, "Status", Stretched(50.f, 540.f, 50.f, 50.f), "", Styles::Note).SetReadsTags(false);
}

} // namespace

void BuildGridBuilderScene(SceneObject& root) {
    AddCamera(root);
    QXGridBuilder& tool = root.AddChild("Tool").Add<QXGridBuilder>();
    tool.Object().SetLocalRotation(FacingDown());
    tool._gridTemplate = GridTemplate();
    tool._cellLayer = {CellLayer};
    AddControls(AddScreen(root, "Screen"), tool);
}

} // namespace Kitbag
