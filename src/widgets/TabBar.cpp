/*
 * Builds a bottom bar and its tabs, each a root holding a closed and an open face. The root takes
 * the taps and the width, so the owner can swap the faces without touching either.
 */
#include "widgets/TabBar.h"

#include "widgets/ButtonFeedback.h"
#include "widgets/Layouts.h"
#include "widgets/Motions.h"

namespace Widgets {
namespace {

constexpr float OpenTabSpread = 8.f;

} // namespace

RectTransform& AddTabBar(SceneObject& parent, std::string name) {
    RectTransform& bar = AddRow(parent, std::move(name), BottomBand(0.f, TabBarHeight), 0.f);
    // An open tab is wider than its place by this much at each side, so the outermost ones still
    // end at the bar's edges.
    bar.Get<LayoutGroup>()->SetPadding({.Left = OpenTabSpread, .Right = OpenTabSpread});
    bar.Add<Image>(Skin("tab-bar")).SetTakesPresses(true);
    return bar;
}

TabParts AddTab(RectTransform& bar, std::string name, Sprite icon, const Caption& title, Action onClick) {
    RectTransform& root = AddBox(bar, std::move(name), Sized(0.f, TabBarHeight));
    // The width starts at 0 and comes wholly from this equal share.
    root.Add<LayoutElement>(LayoutElement::Options{.flexible = 1.f});
    Button& button = MakePressable(root, std::move(onClick));

    RectTransform& closed = AddBox(root, "Closed");
    Image& closedIcon = AddIcon(closed, "Icon", At({0.f, -4.f}, Vec2(116.f)), icon);
    root.Get<ButtonFeedback>()->Face = closed;

    // Negative margins enlarge the face: it is 16 wider than the tab and 220 high instead of 190.
    const Spot raised = Stretched(-OpenTabSpread, -OpenTabRise, -OpenTabSpread, 0.f);
    RectTransform& open = AddImage(root, "Open", raised, Skin("tab@active")).GetRect();
    open.SetActive(false);
    Image& openIcon = AddIcon(open, "Icon", At({0.f, 22.f}, Vec2(136.f)), icon);
    openIcon.Object().Add<PopIn>();
    AddLabel(open, "Title", BottomBand(8.f, 60.f, 8.f), title, Styles::Body.Sized(38.f));

    Layout::Rebuild(bar);
    return {root, button, open, closed, openIcon, closedIcon};
}

} // namespace Widgets
