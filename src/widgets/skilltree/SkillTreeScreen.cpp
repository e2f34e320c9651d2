/*
 * Builds the skill tree's widgets in code and hands the references to the manager and row
 * components that drive them. `AddSkillTree` puts the manager on the root, gives it the config and
 * the two row templates, then adds the column, the header and the bottom panel, whose builders
 * store their widgets in the manager's fields. No row is made at that point: the templates are
 * functions that build one under whatever parent they are given. Sizes are read while building, so
 * a parent needs its size before its children are added.
 */
#include "widgets/skilltree/SkillTreeScreen.h"

#include "engine/ui/UiPart.h"
#include "widgets/Widgets.h"

namespace Widgets {
namespace {

constexpr float RowWidth = 1000.f;
constexpr float MinorRowHeight = 190.f;
constexpr float MajorRowHeight = 270.f;
/// Where the rail runs, from the row's left edge.
constexpr float RailX = 110.f;
constexpr float RailWidth = 22.f;
constexpr float HeaderHeight = 150.f;
constexpr float BottomPanelHeight = 360.f;
constexpr Color Track = Color::Hex(0x4a5088);
constexpr Color Shade = Color::Hex(0x8a6a12);

// Starts empty, so a new row looks unbought until the row's tweens raise the fill amounts.
Image& AddFill(SceneObject& parent, std::string name, const Spot& spot, Sprite sprite, Color color, FillMode mode) {
    Image& fill = AddImage(parent, std::move(name), spot, std::move(sprite), color);
    fill.Fill = mode;
    fill.SetFillAmount(0.f);
    return fill;
}

/// A row stands on the bottom of the column, so that its anchored y is its lower edge.
RectTransform& AddRowBox(SceneObject& parent, float height) {
    // Anchor and pivot both sit at the bottom, so height grows upwards: a major row placed at y
    // covers y to y + 270.
    RectTransform& root = AddBox(parent, "Row", At(Anchor::Bottom, Vec2(0.f), {RowWidth, height}));
    root.SetPivot(Anchor::Bottom).SetAnchoredPosition(Vec2(0.f));
    return root;
}

void AddRail(SkillTreeUpgradeUI& row, RectTransform& root) {
    // The anchors span the row from bottom to top and the extra height is 0, so the same rail fits
    // a 190 row and a 270 one.
    const Spot rail{Anchor::BottomLeft, Anchor::TopLeft, {RailX, 0.f}, {RailWidth, 0.f}};
    // 22 + 14 = 36 wide and on the same centre line, which leaves a rim of 7 on both sides of the
    // gold line. The empty track uses this spot too, so the shade covers it exactly as it fills.
    const Spot outer{rail.AnchorMin, rail.AnchorMax, rail.Offset, {RailWidth + 14.f, 0.f}};
    AddImage(root, "Track", outer, Skin("rounded"), Track);
    row._lineOuterFill = AddFill(root, "LineOuter", outer, Skin("rounded"), Shade, FillMode::FromBottom);
    row._lineFill = AddFill(root, "Line", rail, Skin("rounded"), Palette::Gold, FillMode::FromBottom);
}

/// A major row's lock is a badge on the rim of its node, so that the node keeps its own icon.
void AddNode(SkillTreeUpgradeUI& row, RectTransform& root, float size, bool lockOnRim) {
    // Half the row's height is also where a line filled to 0.5 ends, which is what `FillHalfLine`
    // relies on. Moving the node off the middle would make the half-filled line stop short of it
    // or run past it.
    const Vec2 centre{RailX, root.Size().y * 0.5f};
    // The extra 16 gives a rim of 8 around the gold disc, matching the outer fill added next.
    AddImage(root, "NodeBack", At(Anchor::BottomLeft, centre, Vec2(size + 16.f)), Skin("circle"), Track);
    row._centerOuterFill = AddFill(root, "NodeOuter", At(Anchor::BottomLeft, centre, Vec2(size + 16.f)), Skin("circle"),
                                   Shade, FillMode::Clockwise);
    row._centerFill = AddFill(root, "Node", At(Anchor::BottomLeft, centre, Vec2(size)), Skin("circle"), Palette::Gold,
                              FillMode::FromBottom);
    row._centerIcon = AddIcon(root, "CenterIcon", At(Anchor::BottomLeft, centre, Vec2(size * 0.55f)), {});
    // For a major node of 132 the badge is about 55 wide, 47.5 right of and 39.6 below the centre.
    // A minor lock may share the centre with the icon, because `Init` makes it transparent until
    // the row is bought and it returns as a check.
    const Spot lock = lockOnRim ? At(Anchor::BottomLeft, centre + Vec2(size * 0.36f, -size * 0.3f), Vec2(size * 0.42f))
                                : At(Anchor::BottomLeft, centre, Vec2(size * 0.5f));
    row._lockIcon = AddIcon(root, "Lock", lock, Skin("lock"));
    // An empty box of no size: a position to read through `LineFillStopPoint`, with nothing to
    // draw.
    row._lineFillStopPoint = AddBox(root, "LineStop", At(Anchor::BottomLeft, centre, Vec2(0.f)));
    row._checkmarkIcon = Skin("check");
}

void AddLevelIndicator(SkillTreeUpgradeUI& row, RectTransform& card) {
    Image& back = AddImage(card, "LevelBack", Inside(Anchor::TopRight, {16.f, 14.f}, {96.f, 64.f}), Skin("pill"));
    row._levelIndicatorBG = back;
    // Inset by 5, so the pill stays visible as a border. This faint grey is the locked look; the
    // sprite and colour stored below replace it in `ShowUnlocked`, and the gold set here overrides
    // the component's default yellow.
    row._levelIndicatorFill =
        AddImage(back.GetRect(), "LevelFill", Stretched(5.f), Skin("rounded"), Palette::Grey.WithAlpha(0.35f));
    row._unlockedLevelIndicatorFillSprite = Skin("rounded");
    row._unlockedLevelIndicatorFillColor = Palette::Gold.WithAlpha(0.9f);
    row._levelIndicatorText = AddLabel(back.GetRect(), "Level", Stretched(), "", Styles::Number.Sized(40.f));
}

/// The card beside the rail: what the entry improves, by how much, and how much in all.
void AddCard(SkillTreeUpgradeUI& row, RectTransform& root, Sprite face) {
    // The card begins at 190. The largest node back, 132 + 16 = 148 wide, ends at 110 + 74 = 184,
    // so the two don't touch.
    const float left = RailX + 80.f;
    Image& card = AddImage(root, "Card", Stretched(left, 10.f, 10.f, 10.f), std::move(face));
    // The card's own image doubles as the major background: `Init` swaps its sprite for a major
    // entry, while a minor row keeps `face`.
    row._majorUpgradeBackgroundIcon = card;
    RectTransform& body = card.GetRect();
    // A minor card is 190 − 20 = 170 high, giving min(130, 130); a major one is 250 high, giving
    // min(210, 130). Both icons are 130, and the cap starts to matter above a card height of 170.
    const float iconSize = std::min(body.Size().y - 40.f, 130.f);
    row._upgradeIcon = AddIcon(body, "UpgradeIcon", Inside(Anchor::Left, {24.f, 0.f}, Vec2(iconSize)), {});
    const float textLeft = iconSize + 48.f;
    // The description takes the upper 55% of the card and the amounts the rest: on a 170 card both
    // meet 93.5 from the top. The right inset of 120 clears the level pill, which takes 16 + 96 =
    // 112.
    row._upgradeInfoText =
        AddLabel(body, "Info", Stretched(textLeft, 14.f, 120.f, body.Size().y * 0.45f), "", Styles::Small.Left());
    row._upgradeAmountText = AddLabel(body, "Amount", Stretched(textLeft, body.Size().y * 0.55f, 300.f, 12.f), "",
                                      Styles::Number.Sized(42.f).Left().Tinted(Palette::Sky));
    // Starts 300 from the right edge, exactly where the amount label ends, so long texts get
    // separate boxes.
    row._cumulativeUpgradeAmountText =
        AddLabel(body, "Total", Stretched(body.Size().x - 300.f, body.Size().y * 0.55f, 24.f, 12.f), "",
                 Styles::Small.Right().Tinted(Palette::Grey));
    AddLevelIndicator(row, body);
}

// The node is added last so that it lies over the rail, which runs straight through its centre.
SkillTreeUpgradeUI& AddUpgradeRow(SceneObject& parent, float height, float nodeSize, Sprite face, bool major) {
    RectTransform& root = AddRowBox(parent, height);
    auto& row = root.Add<SkillTreeUpgradeUI>();
    row._rect = root;
    AddRail(row, root);
    AddCard(row, root, std::move(face));
    AddNode(row, root, nodeSize, major);
    return row;
}

SkillTreeUpgradeUI& AddMinorRow(SceneObject& parent) {
    return AddUpgradeRow(parent, MinorRowHeight, 92.f, Skin("card", Hue::Slate), false);
}

SkillTreeUpgradeUI& AddMajorRow(SceneObject& parent) {
    return AddUpgradeRow(parent, MajorRowHeight, 132.f, Skin("card", Hue::Purple), true);
}

void AddHeader(SkillTreeManager& tree, RectTransform& root, Drune::GlobalInventory& wallet) {
    RectTransform& header = AddImage(root, "Header", TopBand(0.f, HeaderHeight), Skin("well")).GetRect();
    AddTokenCounter(header, "Tokens", Inside(Anchor::Left, {36.f, 0.f}, {240.f, 64.f}), wallet);
    AddLabel(header, "Title", At({0.f, 0.f}, {460.f, 90.f}), "SKILL TREE", Styles::Title);
    // Closing hides the whole root, which also disables the `SkillTreeContent` on it. Half the
    // header's height, −75, centres the button in the band.
    tree._exitButton = AddCloseButton(header, Hiding(root), {-70.f, -HeaderHeight * 0.5f}).Control;
}

/// The column scrolls under the bottom panel, so that the glow can rise from the screen's bottom edge.
void AddColumnOfRows(SkillTreeManager& tree, RectTransform& root) {
    // Begins below the header and reaches the bottom edge, behind the panel. The mask cuts off
    // rows that scroll up past the header's lower edge.
    RectTransform& viewport = AddBox(root, "Upgrades", Stretched(0.f, HeaderHeight, 0.f, 0.f));
    viewport.Add<ClipMask>();
    auto& view = viewport.Add<Drune::ClampedScrollView>();
    // The height of 100 is a starting value. The glow column and the rows are stretched to the
    // content, so they follow when it is resized.
    const Spot contentSpot{{0.f, 0.5f}, {1.f, 0.5f}, Vec2(0.f), {0.f, 100.f}};
    RectTransform& content = AddBox(viewport, "Content", contentSpot);
    view.Content = content;
    view.IsElastic = false;
    // The rail is measured from a row's left edge but this anchor from the column's centre, hence
    // 110 − 500 = −390. The glow lines up with the rails as long as rows are centred and
    // `RowWidth` wide.
    const Spot glowSpot{Anchor::Bottom, Anchor::Top, {RailX - RowWidth * 0.5f, 0.f}, {96.f, 0.f}};
    RectTransform& glowColumn = AddBox(content, "GlowColumn", glowSpot);
    Image& glow = AddImage(glowColumn, "Glow", BottomBand(0.f, 0.f), Skin("rounded"), Palette::Gold.WithAlpha(0.3f));
    // Height starts at 0, and with the pivot at the bottom any height given later extends upwards
    // from the column's foot.
    glow.GetRect().SetPivot(Anchor::Bottom).SetAnchoredPosition(Vec2(0.f));
    tree._gradientLight = glow.GetRect();
    // Added after the glow so that rows lie over it. The bottom inset equals the panel's height,
    // so the first row can be scrolled clear of the panel.
    tree._skillTreeEntryParent = AddBox(content, "Rows", Stretched(0.f, 0.f, 0.f, BottomPanelHeight));
    tree._upgradesScrollView = view;
    tree._scrollContent = content;
}

void AddPrice(SkillTreeManager& tree, RectTransform& panel) {
    // The four parts take 110 + 100 + 64 + 100 = 374 and the three gaps 36, so 410 of the 420 is
    // used. Widening a label means widening this row as well.
    RectTransform& counter = AddRow(panel, "Price", Inside(Anchor::TopRight, {40.f, 34.f}, {420.f, 80.f}), 12.f);
    AddLabel(counter, "Have", Sized(110.f, 70.f), "Have", Styles::Small.Right());
    tree._currentResourceAmountText = AddLabel(counter, "Held", Sized(100.f, 70.f), "0", Styles::Number.Left());
    tree._requiredResourceIcon = AddIcon(counter, "Token", Sized(64.f, 64.f), {});
    tree._requiredResourceAmountText = AddLabel(counter, "Cost", Sized(100.f, 70.f), "0", Styles::Number.Left());
    // The whole row is the counter, so hiding it takes the held amount, the icon and the cost
    // together.
    tree._upgradeCounter = counter;
}

void AddBottomPanel(SkillTreeManager& tree, RectTransform& root) {
    RectTransform& holder = AddBox(root, "BottomPanelHolder", BottomBand(0.f, BottomPanelHeight));
    RectTransform& panel = AddImage(holder, "BottomPanel", Stretched(), Skin("panel")).GetRect();
    tree._bottomPanelHolder = holder;
    tree._bottomPanel = panel;
    tree._bottomPanelLevelDisplayText = AddLabel(panel, "Level", Inside(Anchor::Left, {50.f, 0.f}, {440.f, 200.f}), "",
                                                 Styles::Heading.Left().OneLine());
    AddPrice(tree, panel);
    const ButtonParts buy = AddButton(panel, "UpgradeButton", Inside(Anchor::BottomRight, {40.f, 40.f}, {420.f, 150.f}),
                                      {.hue = Hue::Yellow, .title = "UPGRADE"});
    tree._upgradeButton = buy.Control;
    tree._upgradeButtonText = buy.Title;
}

} // namespace

// The template is a function's address, so no model row has to sit hidden in the scene.
Template<SkillTreeUpgradeUI> MinorSkillTreeRow() {
    return &AddMinorRow;
}

Template<SkillTreeUpgradeUI> MajorSkillTreeRow() {
    return &AddMajorRow;
}

// The config is taken by value and moved into the manager. The returned references point at
// objects in the scene and are valid while the root exists.
SkillTreeParts AddSkillTree(SceneObject& parent, std::string name, Drune::SkillTreeConfig config,
                            Drune::GlobalInventory& wallet) {
    RectTransform& root = AddImage(parent, std::move(name), Stretched(), {}, Palette::DarkPanel).GetRect();
    auto& tree = root.Add<SkillTreeManager>();
    tree._config = std::move(config);
    tree._minorUpgradeUI = MinorSkillTreeRow();
    tree._majorUpgradeUI = MajorSkillTreeRow();
    // The column comes before the header and the panel, so that both are drawn over the rows
    // scrolling beneath them.
    AddColumnOfRows(tree, root);
    AddHeader(tree, root, wallet);
    AddBottomPanel(tree, root);
    root.Add<SkillTreeContent>()._skillTreeManager = tree;
    return {root, tree};
}

} // namespace Widgets
