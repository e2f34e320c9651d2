/*
 * Checks how an overlay canvas scales to several screen sizes, and where row, column and grid
 * layouts put their children. Each test builds boxes under the fixture's canvas, then forces a
 * layout with `Layout::Rebuild` or runs frames, and compares sizes and corners. `Paragraph` is a
 * child whose height depends on its width, and its counter shows whether an idle layout still asks
 * for it.
 */
#include "UiTest.h"

namespace Engine {
namespace {

/// Like wrapped text: the narrower, the taller.
struct Paragraph : Component, PreferredSizeSource {
    mutable int Measurements = 0;

    float PreferredSize(Axis axis) const override {
        ++Measurements;
        // In the 500 wide column below this gives 10000 / 500 = 20, the 20 added to each expected
        // column height.
        return axis == Horizontal ? 1000.f : 10000.f / GetRect().Size().x;
    }
};

/// Measured from the top left of the parent, y down.
Vec2 CornerOf(const RectTransform& rect) {
    const Rect parent = rect.Parent()->AsRect()->LocalRect();
    const Vec2 corner = Vec2(rect.LocalPosition()) + Vec2(rect.LocalRect().Min.x, rect.LocalRect().Max.y);
    return {corner.x - parent.Min.x, parent.Max.y - corner.y};
}

} // namespace

using UiLayout = UiTest;

TEST_F(UiLayout, TheReferenceAreaFitsEveryScreenAndPositionsArePixels) {
    const RectTransform& corner = _screen->AddRect("Corner").Place(Anchor::TopRight, Vec2(-100.f), Vec2(10.f));
    const std::pair<Vec2i, Vec2> cases[] = {
        {{540, 960}, {1080.f, 1920.f}}, {{540, 1260}, {1080.f, 2520.f}}, {{720, 960}, {1440.f, 1920.f}}};
    for (const auto& [screen, size] : cases) {
        _host.Device.ScreenSize = screen;
        EXPECT_EQ(Canvas::AddOverlay(Scenes::Root(), "New").GetRect().Size(), size) << "valid before any frame";
        RunFrames();
        // Two canvas units make one pixel on all three screens (1080 / 540, 1440 / 720), so the
        // offset of -100 becomes -50 pixels.
        EXPECT_EQ(Vec2(corner.Position()), Vec2(screen) - 50.f);
        EXPECT_EQ(Canvas::Of(corner)->ScreenToLocal(Vec2(screen)), size / 2.f);
    }
}

TEST_F(UiLayout, AForcedRowIgnoresScaleAndHiddenChildrenAndSharesSpareRoom) {
    RectTransform& row = AddBox(_screen, {1000.f, 300.f});
    row.Add<HorizontalLayout>().SetSpacing(10.f).SetPadding({20.f, 0.f, 30.f, 0.f});
    row.SetActive(false);
    AddBox(row).SetLocalScale(0.f);
    AddBox(row).SetActive(false);
    AddBox(row).Add<LayoutElement>(LayoutElement::Options{.isIgnored = true});
    RectTransform& filler = AddBox(row).SetPivot(Anchor::BottomLeft);
    filler.Add<LayoutElement>(LayoutElement::Options{.flexible = 1.f});
    RectTransform& last = AddBox(row, Vec2(100.f));
    Layout::Rebuild(row);
    EXPECT_EQ(CornerOf(filler), Vec2(230.f, 50.f));
    // 1000 less padding of 20 + 30, two gaps of 10, the zero-scaled box's 200 and the last box's
    // 100 leaves 630.
    EXPECT_EQ(filler.Size().x, 630.f);
    EXPECT_EQ(CornerOf(last), Vec2(870.f, 100.f));
}

TEST_F(UiLayout, ChangesReachNestedLayoutsInTheSameFrameAndIdleOnesRest) {
    RectTransform& column = AddBox(_screen, {500.f, 0.f});
    column.Add<VerticalLayout>().SetStretchesChildren(true);
    column.Add<SizeFitter>(Fit::Height);
    RectTransform& grid = AddBox(column);
    grid.Add<GridLayout>().SetCellSize({150.f, 100.f}).SetSpacing(Vec2(25.f));
    grid.Add<SizeFitter>(Fit::Height);
    const Paragraph& paragraph = AddBox(column).Add<Paragraph>();
    paragraph.Object().Add<SizeFitter>(Fit::Height);
    for (int i = 0; i < 4; ++i)
        AddBox(grid);
    RectTransform& fourth = *grid.Child(3).AsRect();
    RunFrames();
    // Three cells fill the width exactly, 3 * 150 + 2 * 25 = 500, so the fourth starts a second
    // row at 100 + 25.
    EXPECT_EQ(CornerOf(fourth), Vec2(0.f, 125.f));
    EXPECT_EQ(column.Size().y, 225.f + 20.f);

    fourth.SetSiblingIndex(1);
    RunFrames();
    EXPECT_EQ(CornerOf(fourth), Vec2(175.f, 0.f));
    grid.Child(0).SetActive(false);
    RunFrames();
    EXPECT_EQ(column.Size().y, 100.f + 20.f);
    Destroy(fourth);
    RunFrames();
    // Two visible cells take 150 + 25 + 150 = 325, and the grid centres them: (500 - 325) / 2 =
    // 87.5.
    EXPECT_EQ(CornerOf(*grid.Child(1).AsRect()).x, 87.5f);

    // Neither moving the column nor adding a box beside it changes a size inside it, so nothing
    // may be measured again.
    paragraph.Measurements = 0;
    column.SetAnchoredPosition(Vec2(50.f));
    AddBox(_screen);
    RunFrames(3);
    EXPECT_EQ(paragraph.Measurements, 0);
}

} // namespace Engine
