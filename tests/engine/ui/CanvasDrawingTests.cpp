/*
 * Checks what canvas elements put into the draw list: their order, their tint after fading, and
 * the area left after masks, image modes and partial fills. Every call builds the list anew, so a
 * change to an element shows in the next measurement.
 */
#include "UiTest.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

std::vector<Quad> Drawn() {
    DrawList list;
    list.Build();
    return list.Quads;
}

/// The box around all that is drawn, measured from the middle of the screen.
Rect DrawnArea() {
    // Starts inside out, so that the first quad replaces both corners; with nothing drawn it stays
    // that way.
    Rect area{Vec2(1e9f), Vec2(-1e9f)};
    for (const Quad& quad : Drawn())
        area = {glm::min(area.Min, quad.ScreenRect().Min), glm::max(area.Max, quad.ScreenRect().Max)};
    return {area.Min - Vec2(540.f, 960.f), area.Max - Vec2(540.f, 960.f)};
}

} // namespace

using UiDrawing = UiTest;

TEST_F(UiDrawing, ElementsAreDrawnInTreeOrderUnlessTheyHaveACanvasOfTheirOwn) {
    RectTransform& raised = AddBox(_screen);
    raised.Add<Image>("widgets/glow");
    // Its own canvas lifts this box above the rest, although it comes first in the tree. The
    // parent's image is drawn before its child's, although it was added later.
    raised.Add<Canvas>(1);
    RectTransform& parent = AddBox(_screen);
    AddBox(parent).Add<Image>("widgets/rays");
    parent.Add<Image>("widgets/circle");
    std::string order;
    for (const Quad& quad : Drawn())
        order += quad.Shown.Name() + ' ';
    EXPECT_EQ(order, "widgets/circle widgets/rays widgets/glow ");
}

TEST_F(UiDrawing, GroupsFadeMasksCutAndWhatIsOutOfSightIsLeftOut) {
    RectTransform& window = AddBox(_screen);
    window.Add<ClipMask>();
    window.Add<CanvasGroup>().SetAlpha(0.5f);
    // The box reaches from -50 to 150 and the mask cuts it at 100. The two halves of opacity
    // multiply to a quarter, about 64 of 255.
    AddBox(window, Vec2(200.f), Vec2(50.f)).Add<Image>(Sprite(), Colors::White.WithAlpha(0.5f));
    // The next three images must leave no quad: one lies outside the mask, one is scaled to
    // nothing and one is disabled.
    AddBox(window, Vec2(200.f), Vec2(500.f)).Add<Image>();
    AddBox(window).Add<Image>().Object().SetLocalScale(0.f);
    AddBox(window).Add<Image>().SetEnabled(false);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_NEAR(Drawn()[0].Tint.A, 64, 1);
    EXPECT_EQ(DrawnArea(), (Rect{Vec2(-50.f), Vec2(100.f)}));

    AddBox(_screen, Vec2(200.f), Vec2(500.f)).Add<Image>();
    EXPECT_EQ(Drawn().back().Tint.A, 255) << "neither fade nor mask reaches a sibling";
    EXPECT_EQ(Drawn().size(), 2u);
}

TEST_F(UiDrawing, ImagesCoverWhatTheirModeAndFillSay) {
    struct Case {
        Sprite Art;
        ImageMode Mode;
        FillMode Fill;
        float Amount;
        Rect Area;
    };
    // The box is 400 by 100 around the middle. Keeping a round sprite's aspect leaves a 100 by 100
    // square, a quarter from the top is the strip from 25 to 50, and a quarter clockwise is the
    // upper right part.
    const Case cases[] = {
        {"widgets/circle", ImageMode::KeepAspect, FillMode::FromLeft, 1.f, {{-50.f, -50.f}, {50.f, 50.f}}},
        {{}, ImageMode::Stretch, FillMode::FromTop, 0.25f, {{-200.f, 25.f}, {200.f, 50.f}}},
        {{}, ImageMode::Stretch, FillMode::Clockwise, 0.25f, {{0.f, 0.f}, {200.f, 50.f}}},
        {"widgets/bar-fill", ImageMode::Stretch, FillMode::FromLeft, 0.5f, {{-200.f, -50.f}, {0.f, 50.f}}},
        {"widgets/bar-fill", ImageMode::Stretch, FillMode::FromRight, 0.025f, {{190.f, -50.f}, {200.f, 50.f}}},
    };
    Image& image = AddBox(_screen, {400.f, 100.f}).Add<Image>();
    for (const Case& test : cases) {
        image.SetSprite(test.Art);
        image.Mode = test.Mode;
        image.Fill = test.Fill;
        image.SetFillAmount(test.Amount);
        EXPECT_LT(glm::distance(DrawnArea().Min, test.Area.Min) + glm::distance(DrawnArea().Max, test.Area.Max), 1.f)
            << "case " << &test - cases;
    }
    // Not a number compares false with everything, so it could slip through a plain range check;
    // here it has to draw nothing.
    image.SetFillAmount(std::nanf(""));
    EXPECT_TRUE(Drawn().empty());
}

} // namespace Engine
